/*
 * Qt Test cases check HMAC with SHA-1 against published results and against OpenSSL for random
 * keys and messages. Mac and OracleMac wrap the two implementations behind the same arguments and
 * return hex text, so the tests compare strings.
 */
#include "Utilities/Crypto/HMAC.h"

#include "tests/Utilities/Crypto/OracleSupport.h"

#include <openssl/hmac.h>

using namespace Korvel::Utilities::Crypto;

namespace {

QByteArray Mac(const Bytes& message, const Bytes& key)
{
    // A SHA-1 result has 160 bits, which is five words of 32; DigestBytes turns them into bytes
    // for the comparison.
    unsigned int words[5];
    // The message comes before the key here, the reverse of OpenSSL's order. As both are Bytes,
    // swapping them would still compile.
    HMAC(message, key, words);
    return ToHex(DigestBytes(words));
}

QByteArray OracleMac(const Bytes& message, const Bytes& key)
{
    // Room for the largest digest OpenSSL knows; the call reports the true length, 20 for SHA-1,
    // and the rest is cut off.
    Bytes mac(EVP_MAX_MD_SIZE);
    unsigned int length = 0;
    ::HMAC(EVP_sha1(), key.data(), int(key.size()), message.data(), message.size(), mac.data(),
        &length);
    mac.resize(length);
    return ToHex(mac);
}

} // namespace

class tst_HMAC : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void published_data()
    {
        QTest::addColumn<Bytes>("key");
        QTest::addColumn<Bytes>("message");
        QTest::addColumn<QByteArray>("mac");
        // A key of the bytes 1 to 25.
        Bytes counting(25);
        for (int i = 0; i < 25; ++i)
            counting[i] = static_cast<unsigned char>(i + 1);
        QTest::newRow("1") << Bytes(20, 0x0b) << Text("Hi There")
                           << QByteArray("b617318655057264e28bc0b6fb378c8ef146be00");
        QTest::newRow("2") << Text("Jefe") << Text("what do ya want for nothing?")
                           << QByteArray("effcdf6ae5eb2fa2d27416d5f184df9c259a7c79");
        QTest::newRow("3") << Bytes(20, 0xaa) << Bytes(50, 0xdd)
                           << QByteArray("125d7342b9ac11cd91a39af48aa17b4f63f175d3");
        QTest::newRow("4") << counting << Bytes(50, 0xcd)
                           << QByteArray("4c9007f4026250c6bc8414f9bf50c86c2d7235da");
        QTest::newRow("5") << Bytes(20, 0x0c) << Text("Test With Truncation")
                           << QByteArray("4c1a03424b55e07fe7f27be1d58bb9324a9a5a04");
        // 80 bytes exceed the 64-byte block of SHA-1, so HMAC first hashes this key to 20 bytes.
        // The shorter keys above are filled with zeros to 64 instead.
        QTest::newRow("6, 80-byte key")
            << Bytes(80, 0xaa) << Text("Test Using Larger Than Block-Size Key - Hash Key First")
            << QByteArray("aa4ae5e15272d00e95705637ce8a3b55ed402112");
        // The message is longer than one block as well, so the inner hash runs over several blocks
        // after a hashed key.
        QTest::newRow("7, 80-byte key")
            << Bytes(80, 0xaa)
            << Text("Test Using Larger Than Block-Size Key and Larger Than One Block-Size Data")
            << QByteArray("e8e99d0f45237d786d6bbaa7965c7808bbff1a91");
    }

    void published()
    {
        QFETCH(Bytes, key);
        QFETCH(Bytes, message);
        QFETCH(QByteArray, mac);
        QCOMPARE(Mac(message, key), mac);
    }

    // Keys around the block size (63, 64, 65 bytes) decide whether the key is hashed first.
    void randomInputs()
    {
        QRandomGenerator random(2104);
        for (int i = 0; i < 300; ++i) {
            // The first three rounds take 63, 64 and 65 bytes for certain; the others draw 0 to
            // 139, which includes empty keys and keys beyond the block size.
            const Bytes key = RandomBytes(random, i < 3 ? size_t(63 + i) : random.bounded(140));
            // From an empty message up to 299 bytes, more than four blocks.
            const Bytes message = RandomBytes(random, random.bounded(300));
            QCOMPARE(Mac(message, key), OracleMac(message, key));
        }
    }
};

QTEST_APPLESS_MAIN(tst_HMAC)
#include "tst_HMAC.moc"
