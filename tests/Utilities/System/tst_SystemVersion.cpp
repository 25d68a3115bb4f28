/*
 * Checks the parsing of os-release text, the bit size derived from a machine name, the system's
 * description strings and the exception class. The first two run on fixed input. The descriptions
 * differ from machine to machine, so they are compared with text put together from the single
 * getters, which ties their format down but not their content.
 */
#include "Utilities/System/KorvelException.h"
#include "Utilities/System/Linux/OsRelease.h"
#include "Utilities/System/SystemVersion.h"

#include <QRegularExpression>
#include <QTest>

using namespace Korvel::Utilities;
using namespace Korvel::Utilities::System;

class tst_SystemVersion : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void parsesOsRelease()
    {
        // Seven lines give four entries: the comment, the line without an equals sign and the line
        // with an empty key are dropped without an error. Either kind of quote is stripped, and an
        // escaped quote inside the value loses its backslash.
        const auto values = ParseOsRelease("# comment\n"
                                           "NAME=\"Debian GNU/Linux\"\n"
                                           "VERSION_ID='12'\n"
                                           "VERSION=\"12 (book\\\"worm\\\")\"\n"
                                           "BROKEN LINE\n"
                                           "=nokey\n"
                                           "ID=debian\n");
        QCOMPARE(values.at("NAME"), std::string("Debian GNU/Linux"));
        QCOMPARE(values.at("VERSION_ID"), std::string("12"));
        QCOMPARE(values.at("VERSION"), std::string("12 (book\"worm\")"));
        QCOMPARE(values.at("ID"), std::string("debian"));
        QCOMPARE(values.size(), std::size_t(4));
    }

    void bitSize_data()
    {
        QTest::addColumn<QString>("machine");
        QTest::addColumn<int>("bits");
        QTest::newRow("x86_64") << "x86_64" << 64;
        QTest::newRow("i386") << "i386" << 32;
        // An unknown or empty machine name gives 0 and does not throw.
        QTest::newRow("other") << "riscv" << 0;
        QTest::newRow("empty") << "" << 0;
    }

    void bitSize()
    {
        QFETCH(QString, machine);
        QFETCH(int, bits);
        QCOMPARE(BitSizeOfMachine(machine.toStdString()), bits);
    }

    void descriptionsOfThisMachine()
    {
        const QString name = QString::fromStdString(GetOSName());
        const QString version = QString::fromStdString(GetOSVersion());
        QVERIFY(!name.isEmpty());
        // The two-argument arg fills %1 and %2 in one pass and leaves %3 to the next call.
        QCOMPARE(QString::fromStdString(GetOSDescription()),
            QString("%1 %2, %3-bit").arg(name, version).arg(GetOSBitSize()));
        QCOMPARE(QString::fromStdString(GetLongOSDescription()),
            QString("%1 %2 (Build %3), %4-bit")
                .arg(name, version, QString::fromStdString(GetOSBuild()))
                .arg(GetOSBitSize()));
        QCOMPARE(GetOSServicePack(), std::string());
    }

    void exceptionCarriesMessageAndCode()
    {
        try {
            throw KorvelException(0x1004002, "No parent");
        } catch (const std::exception& e) {
            // Caught by its standard base, so a handler that knows only std::exception still gets
            // the message. The cast to a reference throws on a wrong type, where a pointer cast
            // would give null.
            QCOMPARE(QString(e.what()), QString("No parent"));
            QCOMPARE(dynamic_cast<const KorvelException&>(e).GetCode(), 0x1004002);
        }
    }
};

QTEST_GUILESS_MAIN(tst_SystemVersion)
#include "tst_SystemVersion.moc"
