#pragma once

#include "Utilities/USB/USBIdentifiers.h"
#include "tests/Utilities/USB/UsbTestbed.h"

#include <QString>
#include <QStringList>

// The USB bus of a test run under umockdev-wrapper: hubs and instruments of a device type with
// a serial number, added and removed as a user plugs them. One per test program: what watches
// the bus keeps watching the testbed it first saw.
class SimulatedBus
{
public:
    // The program registers its models' USB identifiers at start-up; the suites find their
    // instruments by them.
    SimulatedBus()
    {
        UsbTestbed::RegisterInstrumentModels();
        NewRoot();
    }

    QString Root() const { return mRoot; }
    QString AddHub(const QString& name, const QString& parent)
    {
        return Added(mTestbed.AddHub(name.toStdString(), parent.toStdString()));
    }
    QString AddInstrument(
        int deviceType, const QString& name, const QString& parent, const QString& serial)
    {
        const auto id = Korvel::Utilities::USB::IdentifierOfType(deviceType);
        return Added(mTestbed.AddDevice(name.toStdString(), parent.toStdString(), id.vendorId,
            id.productId, serial.toStdString()));
    }
    void Remove(const QString& path)
    {
        mTestbed.Remove(path.toStdString());
        mAdded.removeAll(path);
    }
    // Unplugs everything, the last first, and starts on a new root hub: the next paths differ
    // from the old ones, whose removal may still be on its way to a watcher.
    void Clear()
    {
        while (!mAdded.isEmpty())
            Remove(mAdded.last());
        Remove(mRoot);
        NewRoot();
    }

private:
    void NewRoot()
    {
        mRoot = QString::fromStdString(
            mTestbed.AddHub(QStringLiteral("usb%1").arg(++mRoots).toStdString(), std::string()));
    }
    QString Added(const std::string& path)
    {
        const QString added = QString::fromStdString(path);
        mAdded.append(added);
        return added;
    }

    UsbTestbed mTestbed;
    QString mRoot;
    QStringList mAdded;
    int mRoots = 0;
};
