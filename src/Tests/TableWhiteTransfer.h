/*
 * Guides the user through seven steps in a fixed order; each leaves members that later ones need:
 * the table's handle and serial number, the open instrument, its serial number and the measured
 * spectrum. SDK events reach the steps through DeviceEventFunction, which hands them to the test's
 * Wait, where the steps wait before they look at the bus or the last event. Handles are looked up
 * anew after replugging, so the serial numbers kept as text show that the same pair is back
 * together before the spectrum is stored. TearDown ends the event guard, the sheet and the opened
 * handles.
 */
#pragma once

#include "Tests/DeviceEventGuard.h"
#include "Tests/InstructionSheetForwarder.h"
#include "Tests/OpenedDevices.h"
#include "Tests/SheetOpener.h"
#include "Tests/TableTest.h"
#include "Tests/TestWait.h"
#include "Tests/WhiteTransferSteps.h"
#include "Tests/WhiteTransferTexts.h"

#include <QString>
#include <cmath>
#include <memory>
#include <optional>
#include <vector>

// The white transfer of a scanning table, in one instruction sheet: the instrument on its own at
// the computer, calibrated on its tile, measuring the table's white reference, then put back on
// the table, which stores the measured spectrum as its new white base. Table holds the family's
// SDK calls, codes and types; the family's named class gives its texts.
template <class Table> class TableWhiteTransfer : public TableTest<Table, WhiteTransferTexts>
{
    using Base = TableTest<Table, WhiteTransferTexts>;
    using Base::mTexts;

public:
    using Device = typename Table::Device;
    using Result = typename Table::Result;

    bool AllowsRetry() const override { return false; }

    void CreateTests() override
    {
        // The order matters, as each step works on the handles, serial numbers or spectrum of the
        // ones before. The lambda copies the member pointer because the loop variable is gone when
        // the step runs.
        for (bool (TableWhiteTransfer::*step)() : { &TableWhiteTransfer::CheckTable,
                 &TableWhiteTransfer::Init, &TableWhiteTransfer::ConnectStandaloneOrvo,
                 &TableWhiteTransfer::CalibrateOrvo, &TableWhiteTransfer::MeasureTravoWhite,
                 &TableWhiteTransfer::ReplugOrvoToTravo, &TableWhiteTransfer::SaveWhiteBase })
            this->AddStep([this, step] { return (this->*step)(); });
    }

    void TearDown() override
    {
        // The guard goes before the sheet and the handles, so that events are cut off before what
        // the steps use is taken down.
        mEvents.reset();
        mDialog.reset();
        // Every handle this test opened is released, also after a failed step.
        mOpened.CloseAll();
    }

    // A static function, as the SDK's callback carries just a context pointer. That pointer must
    // have been passed in as a SingleTest, since a cast back from void* does not adjust the
    // address; a null context drops the event.
    static void DeviceEventFunction(Device* device, unsigned int event, void* context)
    {
        // A press stays seen when another event follows before the step looks.
        if (auto* test = static_cast<typename Table::SingleTest*>(context))
            test->Wait()->SeeEventKeepingPress(
                device, event, Table::cButtonPressed, Table::cInstrumentGone);
    }

protected:
    using Base::Base;

private:
    // Connection states the steps tell apart.
    static constexpr std::uint32_t cOrvoAlone = Table::cConnected;
    static constexpr std::uint32_t cOrvoOpen = Table::cConnected | Table::cOpen;
    // Compared as a whole value: the table bit alone means that no instrument sits on the table.
    static constexpr std::uint32_t cFreeTable = Table::cTable;
    static constexpr std::uint32_t cTableWithOrvo = Table::cTable | Table::cConnected;
    // Serial numbers up to this one are not given to real instruments.
    static constexpr long long cLowestInvalidSerial = 100;
    // On the L* scale of CIELab, where 0 is black and 100 is white.
    static constexpr float cMinimumWhiteLightness = 50.0f;

    // Copies the SDK's array into a vector, so that two looks at the bus can be compared with ==.
    // A null array gives an empty list.
    static std::vector<Device*> Devices()
    {
        Device** devices = nullptr;
        std::uint32_t count = 0;
        Table::GetDevices(&devices, &count);
        std::vector<Device*> listed;
        if (devices)
            listed.assign(devices, devices + count);
        return listed;
    }
    static QString Option(const char* key, Device* device)
    {
        return Table::SingleTest::GetOption(key, device);
    }

    void Title(const WhiteTransferTexts::Pair& title)
    {
        this->SetTitleString(title.user, title.developer);
    }
    void Append(const WhiteTransferTexts::Pair& text)
    {
        this->AppendStepString(" (" + text.user + ")", " (" + text.developer + ")");
    }

    bool Stopping() { return WhiteTransferSteps::Stopping(*this); }

    // Waits for a wake-up and takes the instrument's last event (0 when there was none).
    unsigned int TakeInstrumentEvent()
    {
        // The lambda holds its own copy of the handle, so it asks about the instrument this wait
        // began with.
        Device* instrument = mOrvo;
        return WhiteTransferSteps::TakeInstrumentEvent(
            *this->Wait(), instrument,
            [instrument] {
                return (Table::GetConnectionStatus(instrument) & Table::cConnected) != 0;
            },
            Table::cInstrumentGone);
    }

    void AppendAborted() { this->AppendStepString(" (" + mTexts.aborted + ")", " (Aborted)"); }

    // A lost instrument takes precedence over an abort, so one reason at most is written. Nothing
    // is added after a plain button press.
    void AppendWaitEnd(unsigned int lastEvent)
    {
        if (lastEvent == Table::cInstrumentGone)
            Append(mTexts.disconnected);
        else if (Stopping())
            AppendAborted();
    }

    // The sheet's setter with the value, while the sheet is there.
    template <class Value>
    void Dialog(void (InstructionSheetForwarder::*xSet)(Value), const Value& xValue)
    {
        // Without a sheet, before Init or after SaveWhiteBase has closed it, the call does
        // nothing.
        if (mDialog)
            (mDialog.get()->*xSet)(xValue);
    }

    // Finds the suite's table by its USB path, opens it briefly to read its serial number and
    // closes it again. ReplugOrvoToTravo later compares that number.
    bool CheckTable()
    {
        Title(mTexts.connection);
        const auto* suite
            = dynamic_cast<const typename Table::WhiteTransferSuite*>(this->GetParentSuite());
        const QString path = suite ? suite->GetPathTravo() : QString();
        mTravo = nullptr;
        int tables = 0;
        for (Device* device : Devices()) {
            if (!(Table::GetConnectionStatus(device) & Table::cTable))
                continue;
            // Reached at the second table on the bus, even if the first one already matched the
            // path: with two tables connected it would be unclear which one the user handles.
            if (tables > 0) {
                this->AppendStepResult(false);
                Append(mTexts.multipleTables);
                this->SetCustomFailTip(mTexts.onlyOneTable);
                return false;
            }
            ++tables;
            if (Option(Table::cTablePathKey, device) == path)
                mTravo = device;
        }
        // Where the family sets cOpenMissingTable, a missing table goes on to the open below with
        // a null handle, and the result of that call is what gets recorded.
        if (!mTravo && !Table::cOpenMissingTable) {
            this->AppendStepResult(false);
            return false;
        }
        bool opened = false;
        {
            typename Table::Disposer recorder(this, false);
            opened = recorder.Evaluate(mOpened.Open(mTravo));
        }
        if (!opened)
            return false;
        mTravoSerial = Option(Table::cTableSerialKey, mTravo);
        mOpened.Close(mTravo);
        // The limit itself is refused: 100 fails and 101 passes.
        const bool valid = WhiteTransferSteps::SerialValue(mTravoSerial) > cLowestInvalidSerial;
        this->AppendStepResult(valid);
        return valid;
    }

    bool Init()
    {
        mDialog = SheetOpener::Open(*this, &Table::Dialog::CreateDlg, this->GetUserName(),
            QStringLiteral("TravoW1.jpg"), 0);
        Dialog(&InstructionSheetForwarder::SetEnableContinueButton, false);
        return true;
    }

    // Looks at the bus again after each wake-up until an instrument stands alone and the user
    // presses Continue, or the test is stopped. Leaves the instrument in mOrvo, not yet opened.
    bool ConnectStandaloneOrvo()
    {
        Title(mTexts.connectStandalone);
        // The table with an instrument on it asks the user to take it off; any other state asks
        // for a direct connection.
        Dialog(&InstructionSheetForwarder::SetHelpText,
            Table::GetConnectionStatus(mTravo) == cTableWithOrvo ? mTexts.unplugFromTable
                                                                 : mTexts.connectDirectly);
        Dialog(&InstructionSheetForwarder::SetHelpImage, QStringLiteral("TravoW1.jpg"));
        // The argument of emplace is evaluated before emplace destroys the old value, so without
        // this reset a new guard would begin while an old one still held the callback.
        mEvents.reset();
        mEvents.emplace(this->GuardDeviceEvents(&TableWhiteTransfer::DeviceEventFunction));

        bool ok = false;
        do {
            mOrvo = nullptr;
            int tables = 0;
            int freeTables = 0;
            const std::vector<Device*> devices = Devices();
            for (Device* device : devices) {
                const std::uint32_t status = Table::GetConnectionStatus(device);
                // Equality, not a bit test: an instrument on a table or one already open has
                // further bits set and is passed over. The first match is kept.
                if (!mOrvo && status == cOrvoAlone)
                    mOrvo = device;
                if (status & Table::cTable) {
                    ++tables;
                    if (status == cFreeTable)
                        ++freeTables;
                }
            }
            // An instrument taken off its table meanwhile frees the table after the list was
            // read without it: the statuses count only with the list they belong to.
            const bool ready = mOrvo && (tables == 0 || freeTables > 0) && Devices() == devices;
            Dialog(&InstructionSheetForwarder::SetEnableContinueButton, ready);
            // A press counts with the readiness found before the wait. If the button was not
            // enabled in this pass, the loop looks again instead of going on.
            const bool pressed = !Stopping() && WhiteTransferSteps::TakeContinue(*this->Wait());
            ok = pressed && ready;
        } while (!Stopping() && !ok);
        this->AppendStepResult(ok);
        if (Stopping())
            AppendAborted();
        return ok;
    }

    // Opens the instrument, keeps its serial number and revision, then calibrates at the first
    // press of the instrument's own button. The instrument stays open for MeasureTravoWhite.
    bool CalibrateOrvo()
    {
        Title(mTexts.calibration);
        if (!Table::Check(*this, mOpened.Open(mOrvo)))
            return false;
        mOrvoSerial = Option("SerialNumber", mOrvo);
        // Like the table's, a real instrument's serial number is above the lowest ones.
        if (WhiteTransferSteps::SerialValue(mOrvoSerial) <= cLowestInvalidSerial) {
            this->AppendStepResult(false);
            this->AppendStepString(QString(), " (invalid serial number " + mOrvoSerial + ")");
            return false;
        }
        const QString revision = Option("HWRevision", mOrvo);
        // The first letter is enough to choose the picture later: "E2" gives 'E', and an empty
        // revision counts as 'A'.
        mRevision = revision.isEmpty() ? 'A' : revision.at(0).toLatin1();

        // Drops what came in earlier, so that an old press does not start the calibration before
        // the user has read the instruction.
        WhiteTransferSteps::ClearEvent(*this->Wait());
        Dialog(&InstructionSheetForwarder::SetHelpText, mTexts.placeOnTile);
        Dialog(&InstructionSheetForwarder::SetVisibleContinueButton, false);
        unsigned int lastEvent = 0;
        // The first press leaves the method from inside the loop, so the lines after it handle
        // just an abort or a lost instrument.
        while (!Stopping() && lastEvent != Table::cInstrumentGone) {
            lastEvent = TakeInstrumentEvent();
            if (lastEvent != Table::cButtonPressed)
                continue;
            Dialog(&InstructionSheetForwarder::SetHelpText, mTexts.calibrating);
            if (!Table::Check(*this, Table::SetOption(mOrvo, "MeasurementMode", "ReflectanceSpot")))
                return false;
            return Table::Verdict(*this, Table::Calibrate(mOrvo));
        }
        this->AppendStepResult(false);
        AppendWaitEnd(lastEvent);
        return false;
    }

    // Waits for a button press on the open instrument, measures, and keeps the spectrum in
    // mWhiteSpectrum for SaveWhiteBase. The lightness check catches a measurement made somewhere
    // other than on a white surface.
    bool MeasureTravoWhite()
    {
        Title(mTexts.measureWhite);
        WhiteTransferSteps::ClearEvent(*this->Wait());
        Dialog(&InstructionSheetForwarder::SetHelpText, mTexts.measureWhiteHelp);
        Dialog(&InstructionSheetForwarder::SetHelpImage, QStringLiteral("TravoW2.jpg"));
        bool ready = false;
        unsigned int lastEvent = 0;
        while (!Stopping() && !ready && lastEvent != Table::cInstrumentGone) {
            lastEvent = TakeInstrumentEvent();
            // A press of an instrument that is no longer open (replugged meanwhile) is ignored.
            ready = lastEvent == Table::cButtonPressed
                && Table::GetConnectionStatus(mOrvo) == cOrvoOpen;
        }
        if (ready) {
            Dialog(&InstructionSheetForwarder::SetHelpText, mTexts.measuring);
            float lab[3] = { 0.0f, 0.0f, 0.0f };
            // The chain ends at the first call that fails. Illumination, observer and colour space
            // are set before GetTriStimulus so that lab[0] is L* for D50 and two degrees.
            if (!Table::Check(*this, Table::TriggerMeasurement(mOrvo))
                || !Table::Check(*this, Table::GetSpectrum(mOrvo, mWhiteSpectrum, 0))
                || !Table::Check(*this, Table::SetOption(mOrvo, "Colorimetric.Illumination", "D50"))
                || !Table::Check(
                    *this, Table::SetOption(mOrvo, "Colorimetric.Observer", "TwoDegree"))
                || !Table::Check(
                    *this, Table::SetOption(mOrvo, "ColorSpaceDescription.Type", "CIELab"))
                || !Table::Check(*this, Table::GetTriStimulus(mOrvo, lab, 0)))
                return false;
            // Written as a negated "greater than" so that NaN is refused too; 50.0 fails and 50.5
            // passes.
            if (!(lab[0] > cMinimumWhiteLightness)) {
                this->AppendStepResult(false);
                Append(mTexts.tooDark);
                return false;
            }
        }
        this->AppendStepResult(ready);
        AppendWaitEnd(lastEvent);
        return ready;
    }

    // Waits until the one table on the bus carries the instrument measured before, then leaves
    // mTravo open for SaveWhiteBase.
    bool ReplugOrvoToTravo()
    {
        Title(mTexts.insertIntoTable);
        // The two-argument form of arg fills both places in one pass, so a percent sign inside a
        // serial number is not taken for a place marker.
        Dialog(&InstructionSheetForwarder::SetHelpText,
            QString(mTexts.insertHelp).arg(mOrvoSerial, mTravoSerial));
        // 'C' shows the RevA picture; 'E', and any character outside A to D, shows the RevE one.
        Dialog(&InstructionSheetForwarder::SetHelpImage,
            mRevision >= 'A' && mRevision <= 'D' ? QStringLiteral("Travo2NyvelRevA.png")
                                                 : QStringLiteral("Travo2NyvelRevE.png"));
        // The handle is given up before the user replugs, as the instrument is then found through
        // the table.
        mOpened.Close(mOrvo);
        mOrvo = nullptr;

        bool ok = false;
        do {
            mTravo = nullptr;
            int tables = 0;
            for (Device* device : Devices()) {
                const std::uint32_t status = Table::GetConnectionStatus(device);
                if (status & Table::cTable)
                    ++tables;
                // A mask, unlike the equality used for the lone instrument: the device still
                // matches once this loop has opened it and more bits are set.
                if (!mTravo && (status & cTableWithOrvo) == cTableWithOrvo)
                    mTravo = device;
            }
            // Both serial numbers must agree, so another instrument or another table keeps
            // Continue disabled. A failed open leaves this false and is tried again on the next
            // pass.
            bool matched = false;
            // Opened once: the loop comes here on every look at the bus.
            if (mTravo && tables == 1 && (mOpened.Holds(mTravo) || mOpened.Open(mTravo) == 0)) {
                matched = Option(Table::cTableSerialKey, mTravo) == mTravoSerial
                    && Option("SerialNumber", mTravo) == mOrvoSerial;
            }
            Dialog(&InstructionSheetForwarder::SetEnableContinueButton, matched);
            const bool pressed = !Stopping() && WhiteTransferSteps::TakeContinue(*this->Wait());
            ok = pressed && matched;
        } while (!Stopping() && !ok);
        this->AppendStepResult(ok);
        if (Stopping())
            AppendAborted();
        return ok;
    }

    // The white spectrum can serve as a white base: every value a finite number (the scale of
    // an instrument's values is its own).
    bool CheckWhiteSpectrum()
    {
        // Rejects NaN and infinity; zero and negative values pass. The first bad value ends the
        // check and its index goes into the developer's text.
        for (int i = 0; i < Table::cSpectrumValues; ++i) {
            const float value = mWhiteSpectrum[i];
            if (std::isfinite(value))
                continue;
            this->AppendStepResult(false);
            this->AppendStepString(" (" + mTexts.invalidSpectrum + ")",
                QStringLiteral(" (invalid white spectrum: value %1 is %2)").arg(i).arg(value));
            return false;
        }
        return true;
    }

    // Works on the handle that ReplugOrvoToTravo left open. The spectrum is checked before the
    // table moves, and the store follows only a successful move home.
    bool SaveWhiteBase()
    {
        Title(mTexts.saveWhiteBase);
        mDialog.reset();
        // A spectrum that cannot be a white base is never written into the table.
        if (!CheckWhiteSpectrum() || !Table::Check(*this, Table::MoveToHomePosition(mTravo)))
            return false;
        return Table::Verdict(*this, Table::StoreWhiteBase(mTravo, mWhiteSpectrum));
    }

    std::unique_ptr<typename Table::Dialog> mDialog;
    // The callback from connecting the standalone instrument on, until the test's tear-down.
    std::optional<DeviceEventGuard> mEvents;
    // Kept as text because they outlive the handles: the devices are closed and found again
    // between the steps.
    QString mTravoSerial;
    QString mOrvoSerial;
    char mRevision = 'A';
    // Set by CheckTable, then searched anew by ReplugOrvoToTravo, so it may hold a different
    // handle from then on.
    Device* mTravo = nullptr;
    Device* mOrvo = nullptr;
    float mWhiteSpectrum[Table::cSpectrumValues] = {};
    OpenedDevices<Device> mOpened { Table::OpenDevice, Table::CloseDevice };
};
