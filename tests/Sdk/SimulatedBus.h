#pragma once

#include "Utilities/USB/USBIdentifiers.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// glib names a struct member "signals", which Qt defines as a keyword.
#pragma push_macro("signals")
#undef signals
#include <umockdev.h>
#pragma pop_macro("signals")

// The USB bus of a test run under umockdev-wrapper: hubs and instruments of a device type with
// a serial number, added and removed as a user plugs them. One per test program: what watches
// the bus keeps watching the testbed it first saw.
class SimulatedBus
{
public:
    SimulatedBus()
        : mTestbed(umockdev_testbed_new())
    {
        NewRoot();
    }
    ~SimulatedBus() { g_object_unref(mTestbed); }
    SimulatedBus(const SimulatedBus&) = delete;
    SimulatedBus& operator=(const SimulatedBus&) = delete;

    QString Root() const { return mRoot; }
    QString AddHub(const QString& name, const QString& parent)
    {
        return Add(name, &parent, 0x05e3, 0x0608, QString());
    }
    QString AddInstrument(
        int deviceType, const QString& name, const QString& parent, const QString& serial)
    {
        const auto id = Korvel::Utilities::USB::IdentifierOfType(deviceType);
        return Add(name, &parent, id.vendorId, id.productId, serial);
    }
    void Remove(const QString& path)
    {
        const QByteArray syspath = path.toLocal8Bit();
        umockdev_testbed_uevent(mTestbed, syspath.constData(), "remove");
        umockdev_testbed_remove_device(mTestbed, syspath.constData());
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
        mRoot = Add(QStringLiteral("usb%1").arg(++mRoots), nullptr, 0x1d6b, 0x0002, QString());
    }
    QString Add(
        const QString& name, const QString* parent, int vendor, int product, const QString& serial)
    {
        const QByteArray vendorText = QByteArray::number(vendor, 16).rightJustified(4, '0');
        const QByteArray productText = QByteArray::number(product, 16).rightJustified(4, '0');
        const QByteArray productProperty
            = QByteArray::number(vendor, 16) + '/' + QByteArray::number(product, 16) + "/100";
        const QByteArray nameText = name.toLocal8Bit();
        const QByteArray parentText = parent ? parent->toLocal8Bit() : QByteArray();
        const QByteArray serialText = serial.toLocal8Bit();
        gchar* path = serial.isEmpty()
            ? umockdev_testbed_add_device(mTestbed, "usb", nameText.constData(),
                parent ? parentText.constData() : nullptr, "idVendor", vendorText.constData(),
                "idProduct", productText.constData(), nullptr, "DEVTYPE", "usb_device", "PRODUCT",
                productProperty.constData(), nullptr)
            : umockdev_testbed_add_device(mTestbed, "usb", nameText.constData(),
                parent ? parentText.constData() : nullptr, "idVendor", vendorText.constData(),
                "idProduct", productText.constData(), "serial", serialText.constData(), nullptr,
                "DEVTYPE", "usb_device", "PRODUCT", productProperty.constData(), nullptr);
        const QString result = QString::fromLocal8Bit(path);
        g_free(path);
        if (parent)
            mAdded.append(result);
        return result;
    }

    UMockdevTestbed* mTestbed;
    QString mRoot;
    QStringList mAdded;
    int mRoots = 0;
};
