/*
 * Qt Test cases check Base64 encoding and decoding against published pairs, OpenSSL's encoder and
 * deliberately damaged text. Two decoders are told apart: b64_pton is strict, while fromBase64
 * returns whatever bytes it can gather. The pointer forms report a length or -1, and the strict
 * form that returns bytes throws instead. Several tests keep a marker byte just past the target,
 * so a write beyond the given size shows up.
 */
#include "Utilities/Crypto/Base64.h"
#include "Utilities/System/KorvelException.h"

#include "tests/Utilities/Crypto/OracleSupport.h"

#include <string>

using Korvel::Utilities::KorvelException;
namespace Base64 = Korvel::Utilities::Crypto::Base64;

// Needed for the std::string columns of the data tables, which travel through Qt's meta-type
// system.
Q_DECLARE_METATYPE(std::string)

class tst_Base64 : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The lengths 0 to 6 cover the three possible tails twice. For "f", the bits 01100110 split
    // into 011001 (25, "Z") and 10 filled up to 100000 (32, "g"), and two pads complete the group.
    void rfc4648_data()
    {
        QTest::addColumn<std::string>("plain");
        QTest::addColumn<std::string>("encoded");
        QTest::newRow("empty") << std::string() << std::string();
        QTest::newRow("f") << std::string("f") << std::string("Zg==");
        QTest::newRow("fo") << std::string("fo") << std::string("Zm8=");
        QTest::newRow("foo") << std::string("foo") << std::string("Zm9v");
        QTest::newRow("foob") << std::string("foob") << std::string("Zm9vYg==");
        QTest::newRow("fooba") << std::string("fooba") << std::string("Zm9vYmE=");
        QTest::newRow("foobar") << std::string("foobar") << std::string("Zm9vYmFy");
    }

    void rfc4648()
    {
        QFETCH(std::string, plain);
        QFETCH(std::string, encoded);
        const Bytes bytes(plain.begin(), plain.end());

        // The longest row encodes to 8 characters and a terminating zero, so 16 is ample. The
        // returned length leaves the zero out.
        char buffer[16];
        QCOMPARE(Base64::b64_ntop(bytes.data(), bytes.size(), buffer, sizeof buffer),
            int(encoded.size()));
        QCOMPARE(std::string(buffer), encoded);
        // The old content shows that the string is replaced, not appended to; the vector with 1,
        // 2, 3 does the same for decoding.
        std::string out = "old";
        Base64::b64_ntop(bytes.data(), bytes.size(), out);
        QCOMPARE(out, encoded);
        QCOMPARE(Base64::b64_ntop(bytes.data(), bytes.size()), encoded);
        QCOMPARE(Base64::toBase64(bytes), encoded);

        unsigned char decoded[16];
        QCOMPARE(Base64::b64_pton(encoded.c_str(), decoded, sizeof decoded), int(bytes.size()));
        QVERIFY(std::equal(bytes.begin(), bytes.end(), decoded));
        // A null target asks for the decoded length alone, and nothing is written.
        QCOMPARE(Base64::b64_pton(encoded.c_str(), nullptr, 0), int(bytes.size()));
        Bytes vector { 1, 2, 3 };
        Base64::b64_pton(encoded.c_str(), vector);
        QCOMPARE(vector, bytes);
        QCOMPARE(Base64::b64_pton(encoded.c_str()), bytes);
        QCOMPARE(Base64::fromBase64(encoded), bytes);
    }

    void oracle()
    {
        QRandomGenerator random(4648);
        for (int i = 0; i < 400; ++i) {
            const Bytes bytes = RandomBytes(random, random.bounded(300));
            // The encoder writes 4 characters for each started group of 3 bytes, and a zero. For
            // 299 bytes that is 401, and 299 * 4 / 3 + 8 gives 406; for 1 byte it needs 5 and gets
            // 9.
            std::string expected(bytes.size() * 4 / 3 + 8, '\0');
            const int length = EVP_EncodeBlock(
                reinterpret_cast<unsigned char*>(expected.data()), bytes.data(), int(bytes.size()));
            // Cuts off the terminating zero and the spare room, neither of which is in the length
            // returned.
            expected.resize(size_t(length));
            QCOMPARE(Base64::b64_ntop(bytes.data(), bytes.size()), expected);
            QCOMPARE(Base64::toBase64(bytes), expected);
            QCOMPARE(Base64::b64_pton(expected.c_str()), bytes);
        }
    }

    // Long enough for several runs of four groups decoded at once, and a tail decoded group by
    // group: each bad character must be refused wherever it stands.
    void refusalsAtEveryPlace_data()
    {
        QTest::addColumn<char>("bad");
        QTest::newRow("outside alphabet") << '!';
        // This value is negative where char is signed, so a decoder must not use it unchanged as a
        // table index.
        QTest::newRow("high byte") << '\xC3';
        QTest::newRow("pad") << '=';
    }

    void refusalsAtEveryPlace()
    {
        QFETCH(char, bad);
        QRandomGenerator random(1521);
        // 51 bytes are 17 full groups, hence 68 characters without padding: four runs of 16
        // characters and one group over.
        const Bytes bytes = RandomBytes(random, 51);
        const std::string text = Base64::b64_ntop(bytes.data(), bytes.size());
        QCOMPARE(text.size(), size_t(68));
        // Larger than the 51 decoded bytes, so a result of -1 comes from the bad character and not
        // from lack of room.
        unsigned char buffer[64];
        // A pad in the last place ends the text correctly when the bits before it allow.
        const size_t places = bad == '=' ? text.size() - 1 : text.size();
        for (size_t place = 0; place < places; ++place) {
            std::string broken = text;
            broken[place] = bad;
            QCOMPARE(Base64::b64_pton(broken.c_str(), buffer, sizeof buffer), -1);
            // Counting without a target must find the same errors as real decoding.
            QCOMPARE(Base64::b64_pton(broken.c_str(), nullptr, 0), -1);
        }
    }

    void whiteSpaceAtEveryPlace()
    {
        QRandomGenerator random(1522);
        // 50 bytes leave a tail of two, so the 68 characters end in one pad and white space also
        // lands directly before and after it.
        const Bytes bytes = RandomBytes(random, 50);
        const std::string text = Base64::b64_ntop(bytes.data(), bytes.size());
        for (size_t place = 0; place <= text.size(); ++place) {
            std::string spaced = text;
            // Odd places get two characters and even places one, which shifts the following groups
            // by different amounts. The last place, 68, is the end of the text.
            spaced.insert(place, place % 2 ? "\r\n" : " ");
            QCOMPARE(Base64::b64_pton(spaced.c_str()), bytes);
            QCOMPARE(Base64::b64_pton(spaced.c_str(), nullptr, 0), int(bytes.size()));
        }
    }

    // Every target size, from none to more than enough, for texts without padding: decoding
    // needs room for every byte and refuses without writing past the target.
    void decodingTargetSizes()
    {
        QRandomGenerator random(1523);
        // Multiples of 3 need no pads. 12, 24 and 36 bytes give 16, 32 and 48 characters, whole
        // runs of four groups; 15 and 39 leave one group over, and 3 is a single group.
        for (size_t length : { 3, 12, 15, 24, 36, 39 }) {
            const Bytes bytes = RandomBytes(random, length);
            const std::string text = Base64::b64_ntop(bytes.data(), bytes.size());
            for (size_t size = 0; size <= length + 2; ++size) {
                // The extra byte is the marker at target[size]. It also keeps the pointer non-null
                // when size is 0, so that call is a real decode into no room and not a request for
                // the length.
                Bytes target(size + 1, 0xA5);
                const int expected = size >= length ? int(length) : -1;
                QCOMPARE(Base64::b64_pton(text.c_str(), target.data(), size), expected);
                QCOMPARE(target[size], 0xA5);
                if (expected >= 0)
                    QVERIFY(std::equal(bytes.begin(), bytes.end(), target.begin()));
            }
        }
    }

    void encodingTargetSizes()
    {
        QRandomGenerator random(1524);
        for (size_t length = 0; length <= 40; ++length) {
            const Bytes bytes = RandomBytes(random, length);
            const std::string text = Base64::b64_ntop(bytes.data(), bytes.size());
            std::vector<char> target(text.size() + 2, 'x');
            // A target of exactly the text's length is one byte short, as the terminating zero
            // needs a place too. For length 0 this means that a target of size 0 is refused.
            QCOMPARE(Base64::b64_ntop(bytes.data(), bytes.size(), target.data(), text.size()), -1);
            QCOMPARE(target[text.size()], 'x');
            QCOMPARE(Base64::b64_ntop(bytes.data(), bytes.size(), target.data(), text.size() + 1),
                int(text.size()));
            QCOMPARE(std::string(target.data()), text);
            QCOMPARE(target[text.size() + 1], 'x');
        }
    }

    void whiteSpaceBetween()
    {
        QCOMPARE(Base64::b64_pton("Zm9v\nYm\r\nFy\n"), Text("foobar"));
        QCOMPARE(Base64::b64_pton(" Zm8 =\t"), Text("fo"));
        // White space may even separate the two pads.
        QCOMPARE(Base64::b64_pton("Zg= \n="), Text("f"));
    }

    void strictRefusals_data()
    {
        QTest::addColumn<std::string>("text");
        // Holds what fromBase64 makes of a text that the strict decoder refuses.
        QTest::addColumn<std::string>("lenient");
        QTest::newRow("two characters, one pad") << std::string("Zg=") << std::string("f");
        QTest::newRow("pad first") << std::string("=Zg=") << std::string("f");
        // One character carries 6 bits, too few for a byte, so the lenient result is empty.
        QTest::newRow("pad second") << std::string("Z===") << std::string();
        QTest::newRow("three characters") << std::string("Zm8") << std::string("fo");
        // The lenient decoder passes over the pads and reads on as if the text were "ZgZg": 25,
        // 32, 25, 32 join to the bytes 0x66, 0x06 and 0x60.
        QTest::newRow("text after padding") << std::string("Zg==Zg==") << std::string("f\x06`");
        // "h" is 33, binary 100001. Its upper two bits finish the byte "f", and the lower four
        // should be zero but are 0001, so strict decoding refuses a second spelling of "f".
        QTest::newRow("unused bits set") << std::string("Zh==") << std::string("f");
        QTest::newRow("unused bits set in a zero byte")
            << std::string("AB==") << std::string(1, '\0');
        QTest::newRow("unused bits set, one pad") << std::string("Zm9=") << std::string("fo");
        QTest::newRow("outside alphabet") << std::string("Zm9v!") << std::string("foo");
    }

    void strictRefusals()
    {
        QFETCH(std::string, text);
        QFETCH(std::string, lenient);
        unsigned char buffer[32];
        QCOMPARE(Base64::b64_pton(text.c_str(), buffer, sizeof buffer), -1);
        QCOMPARE(Base64::b64_pton(text.c_str(), nullptr, 0), -1);
        try {
            Base64::b64_pton(text.c_str());
            // Reached when nothing was thrown; without it, an accepted text would slip through the
            // try block unnoticed.
            QFAIL("strict decoding accepted the text");
        } catch (const KorvelException& error) {
            QCOMPARE(error.GetCode(), 0x1002009);
            QCOMPARE(std::string(error.what()), std::string("Base64 dec error"));
        }
        QCOMPARE(Base64::fromBase64(text), Bytes(lenient.begin(), lenient.end()));
    }

    void smallTargets_data()
    {
        QTest::addColumn<std::string>("plain");
        QTest::addColumn<int>("targetSize");
        QTest::addColumn<int>("result");
        // "foobar" encodes to 8 characters and needs 9 bytes with the zero, so 7 and 8 are refused
        // and 9 is the smallest size that works.
        QTest::newRow("no room for the last group") << std::string("foobar") << 7 << -1;
        QTest::newRow("no room for the terminating zero") << std::string("foobar") << 8 << -1;
        QTest::newRow("room for all") << std::string("foobar") << 9 << 8;
        QTest::newRow("nothing into nothing") << std::string() << 0 << -1;
        QTest::newRow("nothing into one byte") << std::string() << 1 << 0;
    }

    void smallTargets()
    {
        QFETCH(std::string, plain);
        QFETCH(int, targetSize);
        QFETCH(int, result);
        const Bytes bytes(plain.begin(), plain.end());
        std::vector<char> text(size_t(targetSize) + 1, 'x');
        QCOMPARE(Base64::b64_ntop(bytes.data(), bytes.size(), text.data(), targetSize), result);
        QCOMPARE(text[size_t(targetSize)], 'x');
    }

    // Decoding adds no terminating zero, so 6 bytes of room are enough for 6 bytes of data.
    void smallDecodingTargets()
    {
        unsigned char decoded[6];
        QCOMPARE(Base64::b64_pton("Zm9vYmFy", decoded, 5), -1);
        QCOMPARE(Base64::b64_pton("Zm9vYmFy", decoded, 6), 6);
    }

    void cleanUp()
    {
        std::string text = "Zm9v\r\nYm E=\n!==";
        // The text is changed in place and the same object is returned, hence the comparison of
        // addresses.
        QCOMPARE(&Base64::CleanUpBase64(text), &text);
        // White space and the "!" are gone, but all three pads stay: the clean-up does not check
        // that the padding is valid.
        QCOMPARE(text, std::string("Zm9vYmE==="));
    }
};

QTEST_APPLESS_MAIN(tst_Base64)
#include "tst_Base64.moc"
