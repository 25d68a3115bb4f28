/*
 * Qt Test cases compare two checksum classes with known values, and the CRC-32C one also with
 * boost's implementation. Both take data through process_bytes, keep the running remainder in the
 * object and give the result through checksum(), so a message may arrive in pieces.
 */
#include "Utilities/Crypto/Crc.h"

#include "tests/Utilities/Crypto/OracleSupport.h"

using namespace Korvel::Utilities::Crypto;

// A fresh sum object is made for each message, since the remainder of an earlier one would
// otherwise carry over.
class tst_Crc : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void crc32c_data()
    {
        QTest::addColumn<Bytes>("data");
        QTest::addColumn<unsigned int>("crc");
        QTest::newRow("check value") << Text("123456789") << 0xE3069283u;
        // With no data, the start value 0xFFFFFFFF meets the final XOR with 0xFFFFFFFF and gives
        // 0.
        QTest::newRow("empty") << Bytes() << 0u;
        // The iSCSI examples: 32 bytes of zeros, of ones, ascending and descending.
        QTest::newRow("zeros") << Bytes(32, 0x00) << 0x8A9136AAu;
        QTest::newRow("ones") << Bytes(32, 0xFF) << 0x62A8AB43u;
        Bytes ascending(32);
        Bytes descending(32);
        for (int i = 0; i < 32; ++i) {
            ascending[i] = static_cast<unsigned char>(i);
            descending[i] = static_cast<unsigned char>(31 - i);
        }
        QTest::newRow("ascending") << ascending << 0x46DD794Eu;
        QTest::newRow("descending") << descending << 0x113FDB5Cu;
    }

    void crc32c()
    {
        QFETCH(Bytes, data);
        QFETCH(unsigned int, crc);
        Crc32C sum;
        sum.process_bytes(data.data(), data.size());
        // The cast gives both sides of the comparison the same type, which QCOMPARE needs.
        QCOMPARE(static_cast<unsigned int>(sum.checksum()), crc);
    }

    // Lengths around the eight bytes the instruction takes at a time, fed in pieces, against
    // boost's table-driven CRC.
    void crc32cPieces()
    {
        using Reference = boost::crc_optimal<32, 0x1EDC6F41, 0xFFFFFFFF, 0xFFFFFFFF, true, true>;
        QRandomGenerator random(32);
        // Lengths up to 79 reach nine steps of eight bytes and a rest of seven.
        for (size_t length = 0; length < 80; ++length) {
            const Bytes data = RandomBytes(random, length);
            Reference reference;
            reference.process_bytes(data.data(), data.size());
            // The cut lies between 0 and length - 1, so the first piece may be empty. Length 0 is
            // handled apart because there is no number below 0 to draw.
            const size_t cut = length ? random.bounded(quint32(length)) : 0;
            Crc32C sum;
            sum.process_bytes(data.data(), cut);
            // An odd cut makes this piece start off an eight-byte boundary of the message and must
            // not change the sum.
            sum.process_bytes(data.data() + cut, length - cut);
            QCOMPARE(static_cast<unsigned int>(sum.checksum()),
                static_cast<unsigned int>(reference.checksum()));
        }
    }

    void crc8OneWire_data()
    {
        QTest::addColumn<Bytes>("data");
        QTest::addColumn<unsigned int>("crc");
        // A 1-Wire ROM identifier: family code, 48-bit serial, CRC.
        QTest::newRow("ROM identifier") << Hex("021cb801000000") << 0xA2u;
        QTest::newRow("check value") << Text("123456789") << 0xA1u;
        // Zero here means that this CRC starts from 0 and has no final XOR that would show.
        QTest::newRow("empty") << Bytes() << 0u;
    }

    void crc8OneWire()
    {
        QFETCH(Bytes, data);
        QFETCH(unsigned int, crc);
        Crc8OneWire sum;
        sum.process_bytes(data.data(), data.size());
        QCOMPARE(static_cast<unsigned int>(sum.checksum()), crc);
    }
};

QTEST_APPLESS_MAIN(tst_Crc)
#include "tst_Crc.moc"
