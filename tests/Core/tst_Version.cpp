#include "Core/Version.h"
#include "Utilities/System/SystemVersion.h"

#include <QtTest>

class tst_Version : public QObject
{
    Q_OBJECT

private slots:
    void versionTextIsBuiltOnce()
    {
        const char* first = Quillon::VersionApp();
        QCOMPARE(QString::fromLatin1(first), QStringLiteral("4.2.5.381"));
        QCOMPARE(Quillon::VersionApp(), first);
    }

    void executableIs64Bit() { QCOMPARE(Korvel::Utilities::System::GetExecutableBitSize(), 64); }
};

QTEST_GUILESS_MAIN(tst_Version)
#include "tst_Version.moc"
