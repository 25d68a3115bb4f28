#pragma once

#include "Dablo/DabloDeviceDialog.h"
#include "Tests/SheetForwarder.h"

#include <QString>

class QWidget;

// Lives on the GUI thread and drives the dial sheet for the button and dial-position test.
class DabloDeviceDialogUIHelper : public SheetForwarder
{
    Q_OBJECT

public:
    explicit DabloDeviceDialogUIHelper(std::shared_ptr<TestWait> wait = {});

public Q_SLOTS:
    void CreateDlg(QWidget* parent, QString winTitle, bool isWhite);
    void AdjustMessage(DabloDeviceDialog::Msg msg);
    void AdjustDeviceImage(int xActualPosition);
    void AdjustAllImages(int xExpectedPosition, int xActualPosition);
    void StartProgressTimer();
    void StopProgressTimer();
    void StartDeviceUpdateTimer();
    void StopDeviceUpdateTimer();

private:
    // Runs the call on the sheet, when there is one.
    template <class Call> void OnDialog(Call call)
    {
        if (auto* dialog = GetDialog<DabloDeviceDialog>())
            call(*dialog);
    }
};
