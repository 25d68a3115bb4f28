/*
 * Qt Test cases check key derivation by PBKDF2 with HMAC-SHA-1 against published keys and against
 * OpenSSL. Derive and OracleDerive take the same arguments and return the derived bytes, so a test
 * compares two calls. The output is built from blocks of 20 bytes, which is why the lengths chosen
 * lie around and well beyond that number.
 */
#include "Utilities/Crypto/PBKDF2.h"

#include "tests/Utilities/Crypto/OracleSupport.h"

#include <string>

// Lets the data table hold std::string, which can carry zero bytes inside a password or salt.
Q_DECLARE_METATYPE(std::string)

using namespace Korvel::Utilities::Crypto;

namespace {

// Allocates the output, since PBKDF2_SHA1 writes into memory that the caller provides.
Bytes Derive(const Bytes& password, const Bytes& salt, unsigned int iterations, size_t length)
{
    Bytes out(length);
    PBKDF2_SHA1(password, salt, iterations, out.data(), static_cast<unsigned int>(length));
    return out;
}

Bytes OracleDerive(const Bytes& password, const Bytes& salt, unsigned int iterations, size_t length)
{
    Bytes out(length);
    // The password goes in with its length, so a zero byte in random data does not end it.
    PKCS5_PBKDF2_HMAC_SHA1(reinterpret_cast<const char*>(password.data()), int(password.size()),
        salt.data(), int(salt.size()), int(iterations), int(length), out.data());
    return out;
}

} // namespace

class tst_PBKDF2 : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void published_data()
    {
        QTest::addColumn<std::string>("password");
        QTest::addColumn<std::string>("salt");
        QTest::addColumn<unsigned int>("iterations");
        QTest::addColumn<QByteArray>("key");
        QTest::newRow("1 iteration") << std::string("password") << std::string("salt") << 1u
                                     << QByteArray("0c60c80f961f0e71f3a9b524af6012062fe037a6");
        QTest::newRow("2 iterations") << std::string("password") << std::string("salt") << 2u
                                      << QByteArray("ea6c014dc72d6f8ccd1ed92ace1d41f0d8de8957");
        QTest::newRow("4096 iterations") << std::string("password") << std::string("salt") << 4096u
                                         << QByteArray("4b007901b765489abead49d926f721d065a429c1");
        // 25 bytes need two blocks: 20 from the first and 5 from the second.
        QTest::newRow("25 bytes") << std::string("passwordPASSWORDpassword")
                                  << std::string("saltSALTsaltSALTsaltSALTsaltSALTsalt") << 4096u
                                  << QByteArray(
                                         "3d2eec4fe41c849b80c8d83662c0e44a8b291a964cf2f07038");
        // The explicit lengths 9 and 5 are needed because a string built from the literal alone
        // would stop at the zero, leaving "pass" and "sa".
        QTest::newRow("zero bytes inside")
            << std::string("pass\0word", 9) << std::string("sa\0lt", 5) << 4096u
            << QByteArray("56fa6aa75548099dcc37d7f03425e0c3");
    }

    void published()
    {
        QFETCH(std::string, password);
        QFETCH(std::string, salt);
        QFETCH(unsigned int, iterations);
        QFETCH(QByteArray, key);
        // Two hex digits make a byte, so the expected text sets the length to derive: 40 digits
        // ask for 20 bytes, 50 for 25.
        Bytes out(size_t(key.size() / 2));
        // Password and salt are passed as strings here, while Derive passes Bytes, so both kinds
        // of argument are exercised.
        PBKDF2_SHA1(password, salt, iterations, out.data(), static_cast<unsigned int>(out.size()));
        QCOMPARE(ToHex(out), key);
    }

    void lengths()
    {
        const Bytes password = Text("password");
        const Bytes salt = Text("salt");
        const Bytes twenty = Derive(password, salt, 2, 20);
        const Bytes sixteen = Derive(password, salt, 2, 16);
        // Asking for fewer bytes must give the beginning of the longer key, not a different one.
        QVERIFY(std::equal(sixteen.begin(), sixteen.end(), twenty.begin()));
        // 21 bytes take a second block; its first byte is that block's, not a repeat.
        const Bytes twentyOne = Derive(password, salt, 2, 21);
        QVERIFY(std::equal(twenty.begin(), twenty.end(), twentyOne.begin()));
        QCOMPARE(twentyOne, OracleDerive(password, salt, 2, 21));
        // Zero iterations raise no error and yield zeros across both blocks.
        QCOMPARE(Derive(password, salt, 0, 25), Bytes(25, 0));
    }

    void randomInputs()
    {
        QRandomGenerator random(8018);
        for (int i = 0; i < 60; ++i) {
            // Lengths of 0 to 89 lie on both sides of the 64-byte block, beyond which HMAC hashes
            // the password first.
            const Bytes password = RandomBytes(random, random.bounded(90));
            const Bytes salt = RandomBytes(random, random.bounded(40));
            const unsigned int iterations = 1 + random.bounded(50u);
            // 1 to 70 bytes, so up to four blocks, the last one often partial.
            const size_t length = 1 + random.bounded(70);
            QCOMPARE(Derive(password, salt, iterations, length),
                OracleDerive(password, salt, iterations, length));
        }
        // The container's shape: 8-byte password, 4-byte salt, 1024 iterations, 16 bytes.
        const Bytes chip = RandomBytes(random, 8);
        const Bytes serial = RandomBytes(random, 4);
        QCOMPARE(Derive(chip, serial, 1024, 16), OracleDerive(chip, serial, 1024, 16));
    }

    // Past 255 blocks the block index needs more than its low byte.
    void blockIndexAbove255()
    {
        const Bytes password = Text("password");
        const Bytes salt = Text("salt");
        // 5167 bytes take 259 blocks. Index 256 is 0x100, so if just the low byte were used, block
        // 257 would repeat block 1. A single iteration keeps this long output quick.
        const size_t length = 258 * 20 + 7;
        QCOMPARE(Derive(password, salt, 1, length), OracleDerive(password, salt, 1, length));
    }
};

QTEST_APPLESS_MAIN(tst_PBKDF2)
#include "tst_PBKDF2.moc"
