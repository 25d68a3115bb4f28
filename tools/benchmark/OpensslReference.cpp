#include "OpensslReference.h"
#include "Measure.h"
#include "TestData.h"

#include <QProcess>
#include <QProcessEnvironment>

#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <cstdio>
#include <stdexcept>

namespace OpensslReference {

namespace {

// Clears the AES and carry-less multiply bits of the first capability word and the SHA bit of
// the second.
const char cSoftwarePathCapabilities[] = "~0x200000200000000:~0x20000000";

const unsigned char cKey[16] = { 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16 };
const unsigned char cIv[16] = { 16, 15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1 };

void Aes(bool encipher, const std::vector<unsigned char>& in, std::vector<unsigned char>& out)
{
    EVP_CIPHER_CTX* context = EVP_CIPHER_CTX_new();
    int written = 0;
    const bool ok = EVP_CipherInit_ex(context, EVP_aes_128_cbc(), nullptr, cKey, cIv, encipher) == 1
        && EVP_CIPHER_CTX_set_padding(context, 0) == 1
        && EVP_CipherUpdate(context, out.data(), &written, in.data(), int(in.size())) == 1;
    EVP_CIPHER_CTX_free(context);
    if (!ok)
        throw std::runtime_error("OpenSSL refused AES-128-CBC");
}

} // namespace

Figure Bulk(const QString& name, const std::vector<unsigned char>& data, int runs)
{
    std::vector<unsigned char> out(data.size() + 16);
    if (name == QLatin1String("aes-encipher"))
        return Measure(runs, double(data.size()), [&] { Aes(true, data, out); });
    if (name == QLatin1String("aes-decipher"))
        return Measure(runs, double(data.size()), [&] { Aes(false, data, out); });
    if (name == QLatin1String("sha1"))
        return Measure(runs, double(data.size()), [&] {
            unsigned int length = 0;
            EVP_Digest(data.data(), data.size(), out.data(), &length, EVP_sha1(), nullptr);
        });
    throw std::runtime_error("unknown reference " + name.toStdString());
}

Figure SoftwarePath(const QString& program, const QString& name, unsigned long bytes, int runs)
{
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("OPENSSL_ia32cap"), QLatin1String(cSoftwarePathCapabilities));
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(program,
        { QStringLiteral("--reference"), name, QString::number(bytes), QString::number(runs) });
    Figure figure;
    figure.work = double(bytes);
    if (!child.waitForFinished(-1) || child.exitCode() != 0)
        return figure;
    for (const QByteArray& line : child.readAllStandardOutput().split('\n'))
        if (!line.trimmed().isEmpty())
            figure.seconds.push_back(line.toDouble());
    return figure;
}

int RunChild(const QStringList& arguments)
{
    if (arguments.size() != 3)
        return 2;
    const std::vector<unsigned char> data = TestData::Random(arguments[1].toULong(), 16);
    const Figure figure = Bulk(arguments[0], data, arguments[2].toInt());
    for (double seconds : figure.seconds)
        std::printf("%.9f\n", seconds);
    return 0;
}

Figure Pbkdf2(int runs, int batch)
{
    const std::vector<unsigned char> chip = TestData::ChipId();
    const unsigned char salt[4] = { 0, 0, 0x30, 0x39 };
    unsigned char key[16];
    return Measure(runs, batch, [&] {
        for (int i = 0; i < batch; ++i)
            PKCS5_PBKDF2_HMAC_SHA1(reinterpret_cast<const char*>(chip.data()), int(chip.size()),
                salt, sizeof salt, 1024, sizeof key, key);
    });
}

Figure Hmac(const std::vector<unsigned char>& message, int runs, int batch)
{
    unsigned char mac[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    return Measure(runs, batch, [&] {
        for (int i = 0; i < batch; ++i)
            HMAC(EVP_sha1(), cKey, sizeof cKey, message.data(), message.size(), mac, &length);
    });
}

Figure Base64Encode(const std::vector<unsigned char>& data, int runs)
{
    return Measure(runs, double(data.size()), [&] {
        std::string text(data.size() / 3 * 4 + 5, '\0');
        text.resize(size_t(EVP_EncodeBlock(
            reinterpret_cast<unsigned char*>(text.data()), data.data(), int(data.size()))));
    });
}

Figure Base64Decode(const std::string& text, int runs)
{
    return Measure(runs, double(text.size()), [&] {
        std::vector<unsigned char> bytes(text.size() / 4 * 3 + 3);
        EVP_DecodeBlock(
            bytes.data(), reinterpret_cast<const unsigned char*>(text.data()), int(text.size()));
    });
}

} // namespace OpensslReference
