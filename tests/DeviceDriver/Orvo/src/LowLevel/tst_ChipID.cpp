/*
 * Checks the eight-byte chip identifier: its checksum, its text form and its comparison. Fixed
 * samples give known answers, and a bitwise division worked out here serves as a second opinion
 * over many generated identifiers. The constructor takes bytes of a wrong length too, and the
 * refusals come only when the checksum or the text is asked for.
 */
#include "DeviceDriver/Orvo/src/LowLevel/ChipID.h"
#include "DeviceDriver/Orvo/src/LowLevel/OrvoException.h"

#include <QTest>

using Korvel::DeviceDriver::Nyvel::OrvoException;
using Korvel::DeviceDriver::Nyvel::LowLevel::ChipID;

using Bytes = std::vector<unsigned char>;
Q_DECLARE_METATYPE(Bytes)

class tst_ChipID : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void checksum_data()
    {
        QTest::addColumn<Bytes>("bytes");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QString>("text");
        QTest::newRow("valid") << Bytes { 0x02, 0x1C, 0xB8, 0x01, 0x00, 0x00, 0x00, 0xA2 } << true
                               << "02-1cb801000000a2";
        // A wrong checksum makes the identifier invalid but still printable.
        QTest::newRow("checksum off by one") << Bytes { 0x02, 0x1C, 0xB8, 0x01, 0x00, 0x00, 0x00,
            0xA3 } << false << "02-1cb801000000a3";
        QTest::newRow("other identifier") << Bytes { 0x28, 0xFF, 0x4B, 0x3C, 0x64, 0x15, 0x02,
            0x1F } << true << "28-ff4b3c6415021f";
    }

    void checksum()
    {
        QFETCH(Bytes, bytes);
        QFETCH(bool, valid);
        QFETCH(QString, text);
        const ChipID id(bytes);
        QCOMPARE(id.IsValid(), valid);
        QCOMPARE(QString::fromStdString(id.AsHexString()), text);
    }

    // The checksum as the running 64-bit division by 0x119 computes it.
    void checksumAgreesWithDivision()
    {
        // The multiplication wraps at 32 bits and scatters the seeds; each byte is a different
        // window of the product, shifted by three more bits.
        for (unsigned int seed = 1; seed < 2000; ++seed) {
            Bytes bytes(8);
            for (int i = 0; i < 8; ++i)
                bytes[i] = static_cast<unsigned char>((seed * 2654435761u) >> (i * 3));
            unsigned long long number = 0;
            // Byte 0 ends up lowest, and so is divided first.
            for (int i = 7; i >= 0; --i)
                number = number << 8 | bytes[i];
            // The divisor's lowest bit is set, so the XOR clears bit 0 before it is shifted out.
            // After 56 steps 8 of the 64 bits are left, the remainder, which is zero for a valid
            // identifier.
            for (int i = 0; i < 56; ++i) {
                if (number & 1)
                    number ^= 0x119;
                number >>= 1;
            }
            // All zeros would divide without remainder, but IsValid throws for them instead of
            // answering.
            if (std::all_of(bytes.begin(), bytes.end(), [](unsigned char b) { return b == 0; }))
                continue;
            QCOMPARE(ChipID(bytes).IsValid(), number == 0);
        }
    }

    void refused_data()
    {
        QTest::addColumn<Bytes>("bytes");
        QTest::addColumn<QString>("message");
        QTest::newRow("7 bytes") << Bytes(7, 1) << "Invalid chip id checksum size";
        QTest::newRow("9 bytes") << Bytes(9, 1) << "Invalid chip id checksum size";
        QTest::newRow("empty") << Bytes() << "Invalid chip id checksum size";
        QTest::newRow("all zero") << Bytes(8, 0) << "Invalid chip id";
    }

    void refused()
    {
        QFETCH(Bytes, bytes);
        QFETCH(QString, message);
        const ChipID id(bytes);
        // Both calls must refuse alike, with the same code and message.
        for (int call = 0; call < 2; ++call) {
            try {
                call == 0 ? (void)id.IsValid() : (void)id.AsHexString();
                QFAIL("no exception");
            } catch (const OrvoException& error) {
                QCOMPARE(error.GetCode(), 0x04002101);
                QCOMPARE(QString::fromUtf8(error.what()), message);
            }
        }
    }

    void equality()
    {
        const Bytes bytes { 0x02, 0x1C, 0xB8, 0x01, 0x00, 0x00, 0x00, 0xA2 };
        QVERIFY(ChipID(bytes) == ChipID(bytes));
        // The first seven bytes agree, so the length alone tells them apart, and no exception
        // comes of it.
        QVERIFY(!(ChipID(bytes) == ChipID(Bytes(bytes.begin(), bytes.begin() + 7))));
        Bytes other = bytes;
        other[3] = 2;
        QVERIFY(!(ChipID(bytes) == ChipID(other)));
    }
};

QTEST_APPLESS_MAIN(tst_ChipID)
#include "tst_ChipID.moc"
