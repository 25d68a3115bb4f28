#include "Utilities/Crypto/ProcessorSupport.h"

#include <QFile>
#include <QTest>

using Korvel::Utilities::Crypto::ProcessorSupport;

namespace {

// What the kernel says of the processor: a second opinion beside the program's own feature test.
bool KernelListsFlag(const QByteArray& flag)
{
    QFile cpuinfo("/proc/cpuinfo");
    if (!cpuinfo.open(QIODevice::ReadOnly))
        return false;
    for (QByteArray line = cpuinfo.readLine(); !line.isEmpty(); line = cpuinfo.readLine()) {
        if (line.startsWith("flags"))
            return line.mid(line.indexOf(':') + 1).simplified().split(' ').contains(flag);
    }
    return false;
}

} // namespace

// The path the cryptography takes: the processor's instructions where it has them, unless the
// environment or the setting forces the portable code. Runs once with QUILLON_CRYPTO_PORTABLE
// set and once without.
class tst_ProcessorSupport : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void environmentChoosesPath()
    {
        const bool forced = !qEnvironmentVariableIsEmpty("QUILLON_CRYPTO_PORTABLE")
            && qEnvironmentVariable("QUILLON_CRYPTO_PORTABLE") != QLatin1String("0");
        QCOMPARE(ProcessorSupport::Portable(), forced);
        QCOMPARE(ProcessorSupport::UsesAes(), !forced && __builtin_cpu_supports("aes"));
        QCOMPARE(ProcessorSupport::UsesCrc32(), !forced && __builtin_cpu_supports("sse4.2"));
        QCOMPARE(ProcessorSupport::UsesSha(), !forced && KernelListsFlag("sha_ni"));
    }

    void settingOverridesEnvironment()
    {
        ProcessorSupport::SetPortable(true);
        QVERIFY(!ProcessorSupport::UsesAes());
        QVERIFY(!ProcessorSupport::UsesCrc32());
        QVERIFY(!ProcessorSupport::UsesSha());
        ProcessorSupport::SetPortable(false);
        QCOMPARE(ProcessorSupport::UsesAes(), bool(__builtin_cpu_supports("aes")));
        QCOMPARE(ProcessorSupport::UsesCrc32(), bool(__builtin_cpu_supports("sse4.2")));
    }
};

QTEST_APPLESS_MAIN(tst_ProcessorSupport)
#include "tst_ProcessorSupport.moc"
