#pragma once

#include "Measure.h"

#include <QString>
#include <QStringList>

#include <memory>

class QProcess;

// OpenSSL's side of the rows it has a counterpart for, on the same inputs as the program's.
// Measures: "aes-encipher", "aes-decipher", "sha1" (on bytes of data), "pbkdf2", "hmac",
// "hmac-reused" (batch calls a run), "base64-encode", "base64-decode" (on bytes of data).
namespace OpensslReference {

enum class Path {
    // Every extension of the processor, in this process.
    Extensions,
    // Without the AES, carry-less multiply and SHA instructions, but with the vector units
    // (SSSE3, AVX, AVX2) that OpenSSL's other code uses.
    Software,
    // Without any of the processor's extensions: OpenSSL's plain scalar code.
    Scalar,
};

// A measure on one path. OpenSSL reads the processor's capabilities once at start-up, so the
// other paths run in a child process of this program, which makes one run per request: their
// runs can take turns with the program's.
class Reference
{
public:
    Reference(
        const QString& program, const QString& name, Path path, unsigned long bytes, int batch);
    ~Reference();

    Side AsSide();

private:
    double Run();
    // The next line the child prints.
    double Answer();

    double mWork = 1;
    std::function<void()> mLocal;
    std::unique_ptr<QProcess> mChild;
};

// In the child: takes requests on standard input and answers each with the seconds of a run.
int RunChild(const QStringList& arguments);

} // namespace OpensslReference
