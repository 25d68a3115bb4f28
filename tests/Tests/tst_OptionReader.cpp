#include "Tests/OptionReader.h"

#include <QTest>

#include <algorithm>
#include <cstring>
#include <string>

namespace {

constexpr std::uint32_t cBadBuffer = 1;
constexpr std::uint32_t cMargin = 256;

// An SDK whose option text needs more than the first buffer: it refuses that buffer, answers
// the size query with the given size and fills a buffer of at least that size.
struct LongOption
{
    std::uint32_t answeredSize;
    std::string text;
    int calls = 0;
    std::uint32_t lastBufferSize = 0;

    std::uint32_t operator()(char* buffer, std::uint32_t* size)
    {
        ++calls;
        if (!buffer) {
            *size = answeredSize;
            return 0;
        }
        lastBufferSize = *size;
        if (*size < answeredSize)
            return cBadBuffer;
        std::memcpy(buffer, text.data(), std::min<std::size_t>(text.size(), *size));
        return 0;
    }
};

} // namespace

class tst_OptionReader : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void neededSize_data()
    {
        QTest::addColumn<quint32>("answeredSize");
        QTest::addColumn<bool>("read");
        QTest::newRow("just above the first buffer")
            << quint32(OptionReader::cBufferSize + 1) << true;
        QTest::newRow("at the cap") << quint32(OptionReader::cMaximumSize) << true;
        QTest::newRow("above the cap") << quint32(OptionReader::cMaximumSize + 1) << false;
    }

    void neededSize()
    {
        QFETCH(quint32, answeredSize);
        QFETCH(bool, read);
        LongOption option { answeredSize, std::string(answeredSize - 1, 'a') };
        const QString text = OptionReader::Read(
            [&option](char* buffer, std::uint32_t* size) { return option(buffer, size); },
            [](std::uint32_t result) { return result == cBadBuffer; }, cMargin);
        if (read) {
            QCOMPARE(text, QString::fromStdString(option.text));
            QCOMPARE(option.calls, 3);
            QCOMPARE(option.lastBufferSize, answeredSize + cMargin);
        } else {
            // A failed read: no buffer of that size is made and offered.
            QVERIFY(text.isEmpty());
            QCOMPARE(option.calls, 2);
        }
    }
};

QTEST_APPLESS_MAIN(tst_OptionReader)
#include "tst_OptionReader.moc"
