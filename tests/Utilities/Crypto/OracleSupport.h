#pragma once

// Helpers for the cryptography tests: hexadecimal vectors, seeded random inputs and the
// independent implementation (OpenSSL) that the program's own algorithms are checked against.

#include <QByteArray>
#include <QRandomGenerator>
#include <QTest>

#include <openssl/evp.h>

#include <vector>

using Bytes = std::vector<unsigned char>;
Q_DECLARE_METATYPE(Bytes)

inline Bytes Hex(const char* text)
{
    const QByteArray bytes = QByteArray::fromHex(text);
    return Bytes(bytes.begin(), bytes.end());
}

inline Bytes Text(const char* text)
{
    return Bytes(text, text + qstrlen(text));
}

inline QByteArray ToHex(const Bytes& bytes)
{
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size())).toHex();
}

inline Bytes RandomBytes(QRandomGenerator& random, size_t count)
{
    Bytes bytes(count);
    for (unsigned char& byte : bytes)
        byte = static_cast<unsigned char>(random.bounded(256));
    return bytes;
}

// AES through OpenSSL, without padding; an empty result when OpenSSL refuses.
inline Bytes OracleAes(
    const EVP_CIPHER* cipher, const Bytes& key, const Bytes& iv, const Bytes& data, bool encrypt)
{
    EVP_CIPHER_CTX* context = EVP_CIPHER_CTX_new();
    Bytes out(data.size() + 16);
    int written = 0;
    int final = 0;
    const bool ok = EVP_CipherInit_ex(context, cipher, nullptr, key.data(),
                        iv.empty() ? nullptr : iv.data(), encrypt ? 1 : 0)
            == 1
        && EVP_CIPHER_CTX_set_padding(context, 0) == 1
        && EVP_CipherUpdate(context, out.data(), &written, data.data(), int(data.size())) == 1
        && EVP_CipherFinal_ex(context, out.data() + written, &final) == 1;
    EVP_CIPHER_CTX_free(context);
    if (!ok)
        return {};
    out.resize(size_t(written + final));
    return out;
}
