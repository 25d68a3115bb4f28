#pragma once

#include "BenchTable.h"

#include <QString>
#include <QStringList>

#include <vector>

// OpenSSL's figures for the rows it has a counterpart for, measured as the program's are. The
// software path (no AES, carry-less multiply or SHA instructions) is measured in a child
// process of this program, because OpenSSL reads its processor capabilities once at start-up.
namespace OpensslReference {

// The bulk measures a child process can take: "aes-encipher", "aes-decipher", "sha1".
Figure Bulk(const QString& name, const std::vector<unsigned char>& data, int runs);
Figure SoftwarePath(const QString& program, const QString& name, unsigned long bytes, int runs);
// In the child: measures name on bytes of data and prints the seconds of each run.
int RunChild(const QStringList& arguments);

Figure Pbkdf2(int runs, int batch);
Figure Hmac(const std::vector<unsigned char>& message, int runs, int batch);
Figure Base64Encode(const std::vector<unsigned char>& data, int runs);
Figure Base64Decode(const std::string& text, int runs);

} // namespace OpensslReference
