// quillon_restorefile SERIAL FILE: writes the restore file of the simulated Orvo with that
// serial number, holding its healthy memory image.
#include "Sdk/Orvo/OrvoInstrument.h"
#include "Sdk/OrvoRestore/RestoreFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QTextStream>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream err(stderr);
    const QStringList args = app.arguments();
    bool isNumber = false;
    const std::uint32_t serial = args.size() == 3 ? args[1].toUInt(&isNumber) : 0;
    if (!isNumber) {
        err << "usage: quillon_restorefile SERIAL FILE\n";
        return 2;
    }
    // The simulated Orvo's memory size.
    constexpr int cMemorySize = 8192;
    Korvel::Sdk::Bench::UsbInstrument usb;
    usb.serial = args[1];
    Korvel::Sdk::OrvoRestore::RestoreFile file;
    file.serialNumber = serial;
    file.image = Korvel::Sdk::Orvo::OrvoInstrument(usb).MemoryImage(cMemorySize);
    QFile out(args[2]);
    if (!out.open(QIODevice::WriteOnly) || out.write(file.ToBytes()) < 0) {
        err << "cannot write " << args[2] << "\n";
        return 1;
    }
    return 0;
}
