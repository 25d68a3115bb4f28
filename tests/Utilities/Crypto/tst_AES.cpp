/*
 * Qt Test cases hold the AES class to published vectors, to OpenSSL's output for the same random
 * input, and to fixed error codes. A slot ending in _data fills a table, and the slot of the same
 * name without that ending runs once per row. The AES object carries the chaining value from one
 * call to the next, so a test that enciphers and then deciphers in a chained mode sets the IV
 * again in between. ErrorCode turns a thrown KorvelException into its number, and OracleCipher
 * finds the OpenSSL cipher for a mode and key size.
 */
#include "Utilities/Crypto/AES.h"
#include "Utilities/System/KorvelException.h"

#include "tests/Utilities/Crypto/OracleSupport.h"

#include <functional>

using Korvel::Utilities::KorvelException;
using Korvel::Utilities::Crypto::AES;

// addColumn and QFETCH pass values through Qt's meta-type system, so the enum and the callable
// type are declared to it here.
Q_DECLARE_METATYPE(AES::CipherMode)
Q_DECLARE_METATYPE(std::function<void()>)

namespace {

// A 16-byte key as 32 hex digits; the tests hand it over as text, which the constructor taking a
// character pointer parses.
const char* const cNistKey = "2b7e151628aed2a6abf7158809cf4f3c";
const char* const cNistIv = "000102030405060708090a0b0c0d0e0f";
// Four blocks of 16 bytes, 128 hex digits in all. The digits are lower case because sp80038a
// compares this text with the hex that deciphering returns.
const char* const cNistPlain = "6bc1bee22e409f96e93d7e117393172a"
                               "ae2d8a571e03ac9c9eb76fac45af8e51"
                               "30c81c46a35ce411e5fbc1191a0a52ef"
                               "f69f2445df4f9b17ad2b417be66c3710";

// Gives the code of the KorvelException that the call throws, or 0 when it returns normally. Hence
// 0 cannot serve as an expected error, and an exception of another type passes through to the test
// framework.
int ErrorCode(const std::function<void()>& call)
{
    try {
        call();
    } catch (const KorvelException& error) {
        return error.GetCode();
    }
    return 0;
}

// OpenSSL's names: "aes-128-cbc" and so on; its "cfb" has 128-bit segments.
const EVP_CIPHER* OracleCipher(AES::CipherMode mode, size_t keySize)
{
    // Indexed by the value of the mode, so the order here has to follow the enumerators of
    // CipherMode; a mode added there needs an entry here.
    static const char* const modes[] = { "ecb", "cbc", "cfb", "ofb" };
    // A 24-byte key with the "cbc" entry gives 24 * 8 = 192 and so "aes-192-cbc". The cast settles
    // which overload of number() takes a size_t.
    const QByteArray name
        = "aes-" + QByteArray::number(qulonglong(keySize * 8)) + "-" + modes[mode];
    // OpenSSL returns a null pointer for a name it does not know.
    return EVP_get_cipherbyname(name.constData());
}

} // namespace

class tst_AES : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // One plaintext block under the three key lengths: 32, 48 and 64 hex digits make 16, 24 and 32
    // bytes.
    void fips197_data()
    {
        QTest::addColumn<QByteArray>("key");
        QTest::addColumn<QByteArray>("cipher");
        QTest::newRow("128") << QByteArray("000102030405060708090a0b0c0d0e0f")
                             << QByteArray("69c4e0d86a7b0430d8cdb78070b4c55a");
        QTest::newRow("192") << QByteArray("000102030405060708090a0b0c0d0e0f1011121314151617")
                             << QByteArray("dda97ca4864cdfe06eaf70a0ec0d7191");
        QTest::newRow("256") << QByteArray(
            "000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f")
                             << QByteArray("8ea2b7ca516745bfeafc49904b496089");
    }

    void fips197()
    {
        QFETCH(QByteArray, key);
        QFETCH(QByteArray, cipher);
        const Bytes plain = Hex("00112233445566778899aabbccddeeff");
        // The same key goes in once as hex text and once as raw bytes; both objects must then
        // produce the same cipher block. ECB has no chaining, so no IV is set.
        AES fromHex(key.constData());
        AES fromBytes(Hex(key.constData()));
        QCOMPARE(ToHex(fromHex.Encipher(plain, AES::ECB)), cipher);
        QCOMPARE(ToHex(fromBytes.Encipher(plain, AES::ECB)), cipher);
        QCOMPARE(fromBytes.Decipher(Hex(cipher.constData()), AES::ECB), plain);
        // The key must come back in the lower-case digits of the table, because the strings are
        // compared exactly.
        QCOMPARE(fromHex.GetKeyAsHexString(), key.toStdString());
    }

    void sp80038a_data()
    {
        QTest::addColumn<QByteArray>("key");
        QTest::addColumn<AES::CipherMode>("mode");
        QTest::addColumn<QByteArray>("cipher");
        QTest::newRow("ECB-AES128") << QByteArray(cNistKey) << AES::ECB
                                    << QByteArray("3ad77bb40d7a3660a89ecaf32466ef97"
                                                  "f5d3d58503b9699de785895a96fdbaaf"
                                                  "43b1cd7f598ece23881b00e3ed030688"
                                                  "7b0c785e27e8ad3f8223207104725dd4");
        QTest::newRow("CBC-AES128") << QByteArray(cNistKey) << AES::CBC
                                    << QByteArray("7649abac8119b246cee98e9b12e9197d"
                                                  "5086cb9b507219ee95db113a917678b2"
                                                  "73bed6b8e3c1743b7116e69e22229516"
                                                  "3ff1caa1681fac09120eca307586e1a7");
        QTest::newRow("CFB128-AES128") << QByteArray(cNistKey) << AES::CFB
                                       << QByteArray("3b3fd92eb72dad20333449f8e83cfb4a"
                                                     "c8a64537a0b3a93fcde3cdad9f1ce58b"
                                                     "26751f67a3cbb140b1808cf187a4f4df"
                                                     "c04b05357c5d1c0eeac4c66f9ff7f2e6");
        // The first block equals that of the CFB row: both modes XOR the plaintext with the
        // enciphered IV. They part from the second block on, where CFB enciphers the previous
        // cipher block and OFB the previous key stream block.
        QTest::newRow("OFB-AES128") << QByteArray(cNistKey) << AES::OFB
                                    << QByteArray("3b3fd92eb72dad20333449f8e83cfb4a"
                                                  "7789508d16918f03f53c52dac54ed825"
                                                  "9740051e9c5fecf64344f7a82260edcc"
                                                  "304c6528f659c77866a510d9c1d6ae5e");
        // The one row with a 24-byte key, so the longer key schedule is also checked under
        // chaining.
        QTest::newRow("CBC-AES192")
            << QByteArray("8e73b0f7da0e6452c810f32b809079e562f8ead2522c6b7b") << AES::CBC
            << QByteArray("4f021db243bc633d7178183a9fa071e8"
                          "b4d9ada9ad7dedf4e5e738763f69145a"
                          "571b242012fb7ae07fa9baac3df102e0"
                          "08b0e27988598881d920a9e64f5615cd");
    }

    void sp80038a()
    {
        QFETCH(QByteArray, key);
        QFETCH(AES::CipherMode, mode);
        QFETCH(QByteArray, cipher);
        AES aes(key.constData());
        aes.SetIvFromHexString(cNistIv);
        QCOMPARE(ToHex(aes.Encipher(Hex(cNistPlain), mode)), cipher);
        // Enciphering has moved the chaining value on to the end of the text. Without this reset,
        // the first block would decipher wrongly in the chained modes.
        aes.SetIvFromHexString(cNistIv);
        QCOMPARE(aes.DecipherHexToHex(cipher.toStdString(), mode), std::string(cNistPlain));
    }

    // The chaining value lives in the object: two calls give what one call gives.
    void chainAcrossCalls_data()
    {
        // ECB has no row because its blocks do not depend on one another, which leaves nothing to
        // carry over.
        QTest::addColumn<AES::CipherMode>("mode");
        QTest::newRow("CBC") << AES::CBC;
        QTest::newRow("CFB") << AES::CFB;
        QTest::newRow("OFB") << AES::OFB;
    }

    void chainAcrossCalls()
    {
        QFETCH(AES::CipherMode, mode);
        const Bytes plain = Hex(cNistPlain);
        AES aes(cNistKey);
        aes.SetIvFromHexString(cNistIv);
        // Two blocks in one call serve as the reference for the same 32 bytes given as 16 and 16.
        const Bytes whole = aes.Encipher(Bytes(plain.begin(), plain.begin() + 32), mode);
        aes.SetIvFromHexString(cNistIv);
        Bytes parts = aes.Encipher(Bytes(plain.begin(), plain.begin() + 16), mode);
        // No IV is set before this call: it has to go on from the chaining value the first 16
        // bytes left behind.
        const Bytes second = aes.Encipher(Bytes(plain.begin() + 16, plain.begin() + 32), mode);
        parts.insert(parts.end(), second.begin(), second.end());
        QCOMPARE(parts, whole);

        // Deciphering is split in the same way, with the IV set once before the first half and the
        // second half relying on the kept chain.
        aes.SetIvFromHexString(cNistIv);
        Bytes back = aes.Decipher(Bytes(whole.begin(), whole.begin() + 16), mode);
        const Bytes backSecond = aes.Decipher(Bytes(whole.begin() + 16, whole.end()), mode);
        back.insert(back.end(), backSecond.begin(), backSecond.end());
        QCOMPARE(back, Bytes(plain.begin(), plain.begin() + 32));
    }

    void oracle_data()
    {
        QTest::addColumn<AES::CipherMode>("mode");
        QTest::newRow("ECB") << AES::ECB;
        QTest::newRow("CBC") << AES::CBC;
        QTest::newRow("CFB") << AES::CFB;
        QTest::newRow("OFB") << AES::OFB;
    }

    void oracle()
    {
        QFETCH(AES::CipherMode, mode);
        // The fixed seed makes a failure repeatable, and adding the mode gives the rows different
        // data.
        QRandomGenerator random(197 + mode);
        for (int i = 0; i < 60; ++i) {
            // i % 3 steps through 0, 1 and 2, giving keys of 16, 24 and 32 bytes, twenty of each
            // in 60 rounds.
            const Bytes key = RandomBytes(random, 16 + 8 * (i % 3));
            const Bytes iv = RandomBytes(random, 16);
            // bounded(20) yields 0 to 19, so the text has 1 to 20 whole blocks, 16 to 320 bytes. A
            // partial block would be refused.
            const Bytes plain = RandomBytes(random, 16 * (1 + random.bounded(20)));
            const EVP_CIPHER* cipher = OracleCipher(mode, key.size());
            AES aes(key);
            aes.SetIv(iv.data(), 16);
            const Bytes enciphered = aes.Encipher(plain, mode);
            // Comparing hex text rather than bytes makes a mismatch readable in the test log.
            QCOMPARE(ToHex(enciphered), ToHex(OracleAes(cipher, key, iv, plain, true)));
            aes.SetIv(iv.data(), 16);
            QCOMPARE(aes.Decipher(enciphered, mode), plain);
        }
    }

    // Every length up to two groups of the widest batch and one more, so that each batch size
    // and each tail after whole batches runs; deciphering also in place.
    void everyBatchAndTail_data() { oracle_data(); }

    void everyBatchAndTail()
    {
        QFETCH(AES::CipherMode, mode);
        QRandomGenerator random(29 + mode);
        for (size_t keySize = 16; keySize <= 32; keySize += 8) {
            const Bytes key = RandomBytes(random, keySize);
            const Bytes iv = RandomBytes(random, 16);
            const EVP_CIPHER* cipher = OracleCipher(mode, keySize);
            // One object serves all 17 lengths of a key size, so the IV is set before each pass;
            // otherwise the chain of the previous length would leak into the next.
            AES aes(key);
            // 17 is 2 * 8 + 1: two groups of eight blocks and a single one left over.
            for (size_t blocks = 1; blocks <= 17; ++blocks) {
                const Bytes plain = RandomBytes(random, 16 * blocks);
                const Bytes expected = OracleAes(cipher, key, iv, plain, true);
                aes.SetIv(iv.data(), 16);
                const Bytes enciphered = aes.Encipher(plain, mode);
                QCOMPARE(ToHex(enciphered), ToHex(expected));
                // The copy is both source and target of the call below. In CBC and CFB a cipher
                // block is still needed for the block after it, so an implementation that
                // overwrites it too early fails here.
                Bytes buffer = enciphered;
                aes.SetIv(iv.data(), 16);
                aes.Decipher(buffer.data(), buffer.data(), buffer.size(), mode);
                QCOMPARE(ToHex(buffer), ToHex(plain));
            }
        }
    }

    void textForms()
    {
        AES aes(cNistKey);
        // A short text is filled with zero bytes to one block.
        Bytes filled = Text("abc");
        // Text("abc") has 3 bytes; 13 zeros bring it to the 16 that the text form is expected to
        // build by itself.
        filled.resize(16, 0);
        QCOMPARE(aes.Encipher(std::string("abc"), AES::ECB), aes.Encipher(filled, AES::ECB));
        // 616263 is "abc" in hex, so short hex input must be filled up to a block just like short
        // text.
        QCOMPARE(aes.EncipherHexToHex("616263", AES::ECB),
            aes.EncipherToHexString(filled.data(), 16, AES::ECB));
        // Deciphering does not strip the filling: the string comes back with 16 characters, "abc"
        // and 13 zeros. The original length is lost, so a caller has to keep it.
        QCOMPARE(aes.DecipherString(aes.Encipher(filled, AES::ECB), AES::ECB),
            std::string("abc") + std::string(13, '\0'));
        // A text of exactly one block gets nothing added.
        QCOMPARE(aes.Encipher(std::string(16, 'x'), AES::ECB).size(), size_t(16));

        AES counting(Hex("000102030405060708090a0b0c0d0e0f"));
        QCOMPARE(counting.GetKeyAsHexString(), std::string("000102030405060708090a0b0c0d0e0f"));
        const std::string expanded = counting.GetExpandedKeyAsHexString();
        // A 16-byte key has 10 rounds and therefore 11 round keys of 4 words, which is 44 words of
        // 8 hex digits, 352 in all.
        QCOMPARE(expanded.size(), size_t(44 * 8));
        // The last round key of the FIPS-197 key expansion example.
        QCOMPARE(AES("2b7e151628aed2a6abf7158809cf4f3c").GetExpandedKeyAsHexString().substr(40 * 8),
            std::string("d014f9a8c9ee2589e13f0cc8b6630ca6"));

        // The expected digits are read from the memory of these words, so the constructor has to
        // take the key bytes in memory order, whatever the byte order of the machine.
        const unsigned int words[4] = { 0x03020100, 0x07060504, 0x0b0a0908, 0x0f0e0d0c };
        const unsigned char* memory = reinterpret_cast<const unsigned char*>(words);
        AES fromWords(words, 4);
        QCOMPARE(fromWords.GetKeyAsHexString(), ToHex(Bytes(memory, memory + 16)).toStdString());
    }

    void ivForms()
    {
        AES aes(cNistKey);
        // An IV may be longer than a block: the first 16 of these 20 bytes count and the last four
        // have no effect.
        const Bytes twenty = Hex("000102030405060708090a0b0c0d0e0f10111213");
        aes.SetIv(twenty.data(), 20);
        const Bytes fromTwenty = aes.Encipher(Hex(cNistPlain), AES::CBC);
        // The length must be given, since the first byte is zero and a plain C string would end
        // there.
        aes.SetIv(std::string(reinterpret_cast<const char*>(twenty.data()), 16));
        QCOMPARE(aes.Encipher(Hex(cNistPlain), AES::CBC), fromTwenty);
    }

    void errors_data()
    {
        // The rows store calls without running them; errors() runs them inside ErrorCode. Wrapping
        // a lambda in Call gives it the type of the column, where a bare lambda would have a type
        // of its own.
        QTest::addColumn<std::function<void()>>("call");
        QTest::addColumn<int>("code");
        using Call = std::function<void()>;
        QTest::newRow("15-byte key") << Call([] { AES(Bytes(15, 1)); }) << 0x1002004;
        QTest::newRow("3 words") << Call([] {
            const unsigned int words[3] {};
            AES(words, 3);
        }) << 0x1002004;
        // 31 digits count as a wrong key length, while 32 characters with a "g" among them give
        // the separate code for a bad digit.
        QTest::newRow("31 digits")
            << Call([] { AES("000102030405060708090a0b0c0d0e0"); }) << 0x1002004;
        QTest::newRow("g in key") << Call([] { AES("000102030405060708090a0b0c0d0e0g"); })
                                  << 0x1002005;
        QTest::newRow("15-byte iv") << Call([] {
            AES aes(cNistKey);
            const Bytes iv(15, 0);
            aes.SetIv(iv.data(), 15);
        }) << 0x1002006;
        QTest::newRow("empty hex iv")
            << Call([] { AES(cNistKey).SetIvFromHexString(std::string()); }) << 0x1002006;
        // Three digits are too few for an IV as well as odd in number, and the code for malformed
        // hex wins. Two valid digits, as in failedCallKeepsChain, give the length code 0x1002006
        // instead.
        QTest::newRow("odd hex iv")
            << Call([] { AES(cNistKey).SetIvFromHexString("000"); }) << 0x1002007;
        // Empty hex text has a different code in each direction: 0x1002006 when enciphering,
        // 0x1002008 when deciphering.
        QTest::newRow("encipher empty hex")
            << Call([] { AES(cNistKey).EncipherHexToHex(std::string(), AES::ECB); }) << 0x1002006;
        QTest::newRow("encipher one digit")
            << Call([] { AES(cNistKey).EncipherHexToHex("0", AES::ECB); }) << 0x1002007;
        // The "x" is not a hex digit, so a leading "0x" is not accepted as a prefix.
        QTest::newRow("encipher bad digit")
            << Call([] { AES(cNistKey).EncipherHexToHex("0x", AES::ECB); }) << 0x1002007;
        QTest::newRow("decipher empty hex")
            << Call([] { AES(cNistKey).DecipherHexToHex(std::string(), AES::ECB); }) << 0x1002008;
        QTest::newRow("encipher 0 bytes")
            << Call([] { AES(cNistKey).Encipher(Bytes(), AES::ECB); }) << 0x1002008;
        QTest::newRow("encipher 17 bytes")
            << Call([] { AES(cNistKey).Encipher(Bytes(17, 0), AES::CBC); }) << 0x1002008;
        // Filling with zeros applies to short text, not to empty text, which is refused.
        QTest::newRow("encipher empty text")
            << Call([] { AES(cNistKey).Encipher(std::string(), AES::ECB); }) << 0x1002008;
        // Lengths that are not whole blocks are refused before anything is read.
        QTest::newRow("decipher short hex")
            << Call([] { AES(cNistKey).DecipherHexToHex("00", AES::CBC); }) << 0x1002008;
        QTest::newRow("decipher 17 bytes")
            << Call([] { AES(cNistKey).Decipher(Bytes(17, 0), AES::CBC); }) << 0x1002008;
        // OFB could work on single bytes in principle, but this class asks for whole blocks in
        // that mode too.
        QTest::newRow("decipher string 5 bytes")
            << Call([] { AES(cNistKey).DecipherString(Bytes(5, 0), AES::OFB); }) << 0x1002008;
        QTest::newRow("encipher pointer 20 bytes") << Call([] {
            const Bytes data(20, 0);
            AES(cNistKey).EncipherToHexString(data.data(), 20, AES::CFB);
        }) << 0x1002008;
        // The source holds a single byte, so the length has to be checked before a block is loaded
        // from it.
        QTest::newRow("decipher pointer 1 byte") << Call([] {
            const unsigned char in = 0;
            unsigned char out[16];
            AES(cNistKey).Decipher(&in, out, 1, AES::ECB);
        }) << 0x1002008;
    }

    void errors()
    {
        QFETCH(std::function<void()>, call);
        QFETCH(int, code);
        // A call that throws nothing yields 0, which matches no row and so fails the test.
        QCOMPARE(ErrorCode(call), code);
    }

    // A refused call leaves the chain as it was.
    void failedCallKeepsChain()
    {
        AES aes(cNistKey);
        aes.SetIvFromHexString(cNistIv);
        // Both refused calls come between setting the IV and using it. Had either one changed the
        // chain, the first cipher block below would differ.
        QCOMPARE(ErrorCode([&aes] { aes.Encipher(Bytes(17, 0), AES::CBC); }), 0x1002008);
        QCOMPARE(ErrorCode([&aes] { aes.SetIvFromHexString("00"); }), 0x1002006);
        // 32 hex digits are the first block, the same value that opens the CBC-AES128 row of
        // sp80038a_data.
        QCOMPARE(ToHex(aes.Encipher(Hex(cNistPlain), AES::CBC)).left(32),
            QByteArray("7649abac8119b246cee98e9b12e9197d"));
    }
};

// The macro supplies a main() that creates no application object. The moc output is included below
// because the class with Q_OBJECT is defined in a source file.
QTEST_APPLESS_MAIN(tst_AES)
#include "tst_AES.moc"
