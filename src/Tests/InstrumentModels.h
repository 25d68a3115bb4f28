#pragma once

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class QWidget;
class TestSuite;
class TestThread;

// What the runner needs of an instrument family: its suite and the statics of its SDK.
struct InstrumentFamily
{
    struct Name
    {
        const char* source;
        const char* comment;
    };

    // The runner translates it as a device name; the introductory test shows it as it is.
    Name name;
    std::shared_ptr<TestSuite> (*makeSuite)(QWidget* xUiParent, const QString& xPath);
    QStringList (*connectedPaths)();
    QString (*sdkVersion)();
    // Null where the family has nothing to start or reset.
    void (*initializeSdk)();
    void (*cleanupSdk)();
    // The family's label in the missing-device report, padded so that the paths line up under
    // each other; null where the family is not listed there.
    const char* missingLabel;
};

// One instrument model as the window, the strip and the runner know it.
struct InstrumentModel
{
    using StartSlot = void (TestThread::*)(QString);

    int deviceType;
    const char* name;
    // The text under the model's tile, translated in the device manager's context.
    const char* description;
    const InstrumentFamily* family;
    const char* tilePicture;
    // The worker's start slots for the window's entries; null where the entry starts nothing.
    StartSlot test;
    StartSlot emergencyRestore;
    StartSlot whiteTransfer;
    StartSlot lampTest;
};

// The one table of instrument models and families: a new family adds its rows here.
class InstrumentModels
{
public:
    static const InstrumentFamily Orvo;
    static const InstrumentFamily Travo;
    static const InstrumentFamily Orvo3;
    static const InstrumentFamily Travo3;
    static const InstrumentFamily Strel;
    static const InstrumentFamily Dablo;
    static const InstrumentFamily Glimo2;

    // In the order of the introductory test; SDKs start and reset in this order.
    static const std::vector<const InstrumentFamily*>& Families();
    static const std::vector<InstrumentModel>& Models();
    // Null for a device type without a model.
    static const InstrumentModel* Find(int xDeviceType);
    // Gives the introductory test the families' SDK versions to list.
    static void IntroduceFamilies();
    // Gives the device manager every model's description and the device type registry every
    // model's USB identifiers. At start-up, before a window or runner is made; more calls change
    // nothing.
    static void Register();
};
