/*
 * Checks the program's SHA-1 against published digests and against OpenSSL on the same bytes, then
 * its rotation and round helpers on their own. Digest and OracleDigest both end in hex text, so
 * the two results compare directly. A slot whose name ends in _data fills the rows that its
 * namesake fetches, and Qt runs the namesake once for each row. The random messages come from
 * fixed seeds, so a failing one returns on the next run.
 */
#include "Utilities/Crypto/HMAC.h"
#include "Utilities/Crypto/SHA1.h"

#include "tests/Utilities/Crypto/OracleSupport.h"

#include <openssl/sha.h>

using namespace Korvel::Utilities::Crypto;

namespace {

QByteArray Digest(const Bytes& message)
{
    // The digest comes as five 32-bit words, 20 bytes in all. OpenSSL's function of the same name
    // writes to unsigned char, so the word array is what selects the program's own.
    unsigned int words[5];
    SHA1(message.data(), static_cast<unsigned int>(message.size()), words);
    return ToHex(DigestBytes(words));
}

QByteArray OracleDigest(const Bytes& message)
{
    // The leading :: in the call finds OpenSSL's global function, not the one the using directive
    // brings in.
    Bytes digest(SHA_DIGEST_LENGTH);
    ::SHA1(message.data(), message.size(), digest.data());
    return ToHex(digest);
}

} // namespace

class tst_SHA1 : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void published_data()
    {
        QTest::addColumn<Bytes>("message");
        QTest::addColumn<QByteArray>("digest");
        QTest::newRow("abc") << Text("abc")
                             << QByteArray("a9993e364706816aba3e25717850c26c9cd0d89d");
        // 56 bytes, a 0x80 byte and the 8-byte length make 65, one more than a block holds.
        QTest::newRow("two blocks")
            << Text("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq")
            << QByteArray("84983e441c3bd26ebaae4aa1f95129e5e54670f1");
        // 1000000 is 15625 blocks of 64 exactly, so the padding fills a block of its own.
        QTest::newRow("million a")
            << Bytes(1000000, 'a') << QByteArray("34aa973cd4c4daa4f61eeb2bdbad27316534016f");
        QTest::newRow("empty") << Bytes() << QByteArray("da39a3ee5e6b4b0d3255bfef95601890afd80709");
    }

    void published()
    {
        QFETCH(Bytes, message);
        QFETCH(QByteArray, digest);
        QCOMPARE(Digest(message), digest);
    }

    // The padding's corners: the length word fits or spills into another block, after none,
    // one or several whole blocks.
    void paddingLengths_data()
    {
        QTest::addColumn<Bytes>("message");
        QRandomGenerator random(1807);
        // 55 + 1 + 8 = 64 just fits one block and 56 does not; 119 and 247 are the same edge after
        // one and three whole blocks.
        for (size_t length : { 0, 1, 55, 56, 63, 64, 65, 119, 120, 127, 128, 247, 248, 255, 256 })
            QTest::addRow("%zu bytes", length) << RandomBytes(random, length);
        // Bytes 56 to 63 are where a final block carries its length. Here they are message data in
        // a full block and must be hashed as such.
        Bytes zeros = RandomBytes(random, 128);
        std::fill(zeros.begin() + 56, zeros.begin() + 64, 0);
        QTest::newRow("128 bytes, 56 to 63 zero") << zeros;
    }

    void paddingLengths()
    {
        QFETCH(Bytes, message);
        QCOMPARE(Digest(message), OracleDigest(message));
    }

    void randomMessages()
    {
        QRandomGenerator random(42);
        for (int i = 0; i < 300; ++i) {
            const Bytes message = RandomBytes(random, random.bounded(600));
            QCOMPARE(Digest(message), OracleDigest(message));
        }
    }

    void rotations()
    {
        QCOMPARE(SHA1_NS::Rol(0x80000001u, 1), 0x00000003u);
        QCOMPARE(SHA1_NS::Ror(0x80000001u, 1), 0xC0000000u);
        // The count works modulo 32: 32 acts as 0, and 36 as 4. A plain C++ shift of a 32-bit
        // value by 32 is undefined, so the helper must reduce it.
        QCOMPARE(SHA1_NS::Rol(0x12345678u, 0), 0x12345678u);
        QCOMPARE(SHA1_NS::Rol(0x12345678u, 32), 0x12345678u);
        QCOMPARE(SHA1_NS::Ror(0x12345678u, 36), SHA1_NS::Ror(0x12345678u, 4));
        QCOMPARE(SHA1_NS::Rol(0x12345678u, 8), 0x34567812u);
    }

    void roundFunctions()
    {
        // In every byte, these masks line up all eight combinations of three bits, so one
        // comparison covers a round function's whole truth table.
        const unsigned int b = 0xF0F0F0F0, c = 0xCCCCCCCC, d = 0xAAAAAAAA;
        QCOMPARE(SHA1_NS::f(b, c, d, 0), (b & c) | (~b & d));
        QCOMPARE(SHA1_NS::f(b, c, d, 19), (b & c) | (~b & d));
        QCOMPARE(SHA1_NS::f(b, c, d, 20), b ^ c ^ d);
        QCOMPARE(SHA1_NS::f(b, c, d, 40), (b & c) | (b & d) | (c & d));
        QCOMPARE(SHA1_NS::f(b, c, d, 59), (b & c) | (b & d) | (c & d));
        QCOMPARE(SHA1_NS::f(b, c, d, 60), b ^ c ^ d);
    }
};

QTEST_APPLESS_MAIN(tst_SHA1)
#include "tst_SHA1.moc"
