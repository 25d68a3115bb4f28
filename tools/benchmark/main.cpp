// The benchmark: the program's cryptography, data files, runner and USB layer against
// references measured in the same run, printed as one table. --quick measures small sizes once,
// so that a continuous build can show that every row still runs; --only crypto, container,
// runner or usb measures one part.

#include "BenchTable.h"
#include "ContainerRows.h"
#include "CryptoRows.h"
#include "OpensslReference.h"
#include "RunnerRows.h"
#include "UsbRows.h"

#include <QApplication>

#include <cstdio>
#include <exception>

int main(int argc, char* argv[])
{
    if (argc > 1 && QByteArray(argv[1]) == "--reference") {
        QStringList arguments;
        for (int i = 2; i < argc; ++i)
            arguments << QString::fromLocal8Bit(argv[i]);
        return OpensslReference::RunChild(arguments);
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);

    BenchSettings settings;
    if (QCoreApplication::arguments().contains(QStringLiteral("--quick"))) {
        settings.quick = true;
        settings.runs = 1;
        settings.bulkBytes = 256ul << 10;
    }
    const QStringList arguments = application.arguments();
    const qsizetype only = arguments.indexOf(QStringLiteral("--only"));
    const QString part = only >= 0 ? arguments.value(only + 1) : QString();
    const auto measures = [&part](const char* name) { return part.isEmpty() || part == name; };
    try {
        BenchTable table;
        if (measures("crypto"))
            AddCryptoRows(table, settings, application.applicationFilePath());
        if (measures("container"))
            AddContainerRows(table, settings);
        if (measures("runner"))
            AddRunnerRows(table, settings);
        if (measures("usb"))
            AddUsbRows(table, settings);
        table.Print();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "benchmark failed: %s\n", error.what());
        return 1;
    }
    return 0;
}
