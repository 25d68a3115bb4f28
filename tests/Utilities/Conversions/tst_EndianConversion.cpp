/*
 * Checks the conversion of integers and floats to bytes and back, in both byte orders, together
 * with the vector helpers and brutal_cast. The expected bytes are written out by hand, so a
 * mistake made alike in writing and reading cannot cancel itself out. The tests share no state and
 * can run in any order.
 */
#include "Utilities/Conversions/BrutalCast.h"
#include "Utilities/Conversions/EndianConversion.h"

#include <QTest>

using Korvel::Utilities::Conversions::brutal_cast;
using Korvel::Utilities::Conversions::EndianConversion;

using Bytes = std::vector<unsigned char>;
// Lets the byte vector travel through QVariant, which addColumn and QFETCH need for the bytes
// column.
Q_DECLARE_METATYPE(Bytes)

class tst_EndianConversion : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void int32_data()
    {
        QTest::addColumn<unsigned int>("value");
        QTest::addColumn<bool>("bigEndian");
        QTest::addColumn<Bytes>("bytes");
        QTest::newRow("magic big") << 0x07122011u << true << Bytes { 0x07, 0x12, 0x20, 0x11 };
        QTest::newRow("magic little") << 0x07122011u << false << Bytes { 0x11, 0x20, 0x12, 0x07 };
        // With the top bit set, this value would expose a sign extension while the bytes are put
        // together.
        QTest::newRow("high bit") << 0xFFFFFFFEu << true << Bytes { 0xFF, 0xFF, 0xFF, 0xFE };
    }

    void int32()
    {
        QFETCH(unsigned int, value);
        QFETCH(bool, bigEndian);
        QFETCH(Bytes, bytes);
        Bytes out(4);
        EndianConversion::Int32ToByteArray(value, out.data(), bigEndian);
        QCOMPARE(out, bytes);
        unsigned int back = 0;
        // Reads from the row's bytes and not from out, so reading is tested independently of
        // writing.
        EndianConversion::ByteArrayToInt32(bytes.data(), back, bigEndian);
        QCOMPARE(back, value);
        QCOMPARE(EndianConversion::ToByteVector(value, bigEndian), bytes);
        QCOMPARE(EndianConversion::FromByteVector<unsigned int>(bytes, bigEndian, 0), value);
    }

    void int16()
    {
        const Bytes one { 0x00, 0x01 };
        unsigned short value = 0;
        EndianConversion::ByteArrayToInt16(one.data(), value, true);
        QCOMPARE(value, 1);
        EndianConversion::ByteArrayToInt16(one.data(), value, false);
        // Read as little endian, the second byte is the high one: 0x00 + 0x01 * 256 = 256.
        QCOMPARE(value, 256);
        Bytes out(2);
        EndianConversion::Int16ToByteArray(static_cast<unsigned short>(0xABCD), out.data(), false);
        QCOMPARE(out, (Bytes { 0xCD, 0xAB }));
    }

    void signedTwins()
    {
        Bytes out(2);
        EndianConversion::Int16ToByteArray(short(-2), out.data(), true);
        QCOMPARE(out, (Bytes { 0xFF, 0xFE }));
        short back16 = 0;
        EndianConversion::ByteArrayToInt16(out.data(), back16, true);
        QCOMPARE(back16, short(-2));
        // -2 in two's complement is 0xFFFFFFFE; the signed overloads must give the same bytes as
        // the unsigned ones.
        const Bytes minusTwo { 0xFF, 0xFF, 0xFF, 0xFE };
        int back32 = 0;
        EndianConversion::ByteArrayToInt32(minusTwo.data(), back32, true);
        QCOMPARE(back32, -2);
        Bytes appended;
        EndianConversion::AppendInt32ToByteVector(-2, appended, false);
        QCOMPARE(appended, (Bytes { 0xFE, 0xFF, 0xFF, 0xFF }));
    }

    void floats()
    {
        Bytes out(4);
        EndianConversion::FloatToByteArray(1.0f, out.data(), true);
        QCOMPARE(out, (Bytes { 0x3F, 0x80, 0x00, 0x00 }));
        float back = 0;
        EndianConversion::ByteArrayToFloat(out.data(), back, true);
        QCOMPARE(back, 1.0f);
        EndianConversion::FloatToByteArray(-2.5f, out.data(), false);
        // -2.5 is -1.25 * 2^1, stored as 0xC0200000, so the lowest byte comes first and 0xC0 last.
        QCOMPARE(out, (Bytes { 0x00, 0x00, 0x20, 0xC0 }));
        // The bits are kept, not the number: a numeric cast of 1.0f would give 1.
        QCOMPARE(brutal_cast<unsigned int>(1.0f), 0x3F800000u);
        QCOMPARE(brutal_cast<float>(0x3F800000u), 1.0f);
    }

    void appendAndTemplates()
    {
        // The three leading bytes show that appending keeps what is there, and they make the later
        // read start at offset 3.
        Bytes bytes { 9, 9, 9 };
        EndianConversion::AppendInt32ToByteVector(1u, bytes, true);
        QCOMPARE(bytes, (Bytes { 9, 9, 9, 0, 0, 0, 1 }));
        EndianConversion::AppendInt16ToByteVector(
            static_cast<unsigned short>(0x0102), bytes, false);
        // 3 bytes at the start, 4 from the Int32 and 2 from the Int16.
        QCOMPARE(bytes.size(), size_t(9));
        QCOMPARE(bytes[7], 0x02);
        QCOMPARE(bytes[8], 0x01);
        QCOMPARE(EndianConversion::FromByteVector<unsigned int>(bytes, true, 3), 1u);

        const Bytes one { 1, 0, 0, 0, 0, 0, 0, 0 };
        QCOMPARE(EndianConversion::FromByteVector<unsigned long long>(one, false, 0), 1ull);
        // As big endian the leading 1 is the most significant of eight bytes, hence 1 shifted left
        // by 56 bits.
        QCOMPARE(EndianConversion::FromByteVector<unsigned long long>(one, true, 0),
            0x0100000000000000ull);
        QCOMPARE(EndianConversion::ToByteVector(0x0102030405060708ull, false),
            (Bytes { 8, 7, 6, 5, 4, 3, 2, 1 }));
    }
};

// Pure computation, so no application object is created.
QTEST_APPLESS_MAIN(tst_EndianConversion)
#include "tst_EndianConversion.moc"
