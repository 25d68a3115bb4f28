#pragma once

#include "Tests/EmissionDialog.h"
#include "Tests/SheetForwarder.h"

#include <QColor>
#include <QString>

class QWidget;

// Lives on the GUI thread and drives an emission test's sheet for the worker thread. It holds
// the test's wait from its construction on, so a Continue press always reaches the test.
class EmissionDialogUIHelper : public SheetForwarder
{
    Q_OBJECT

public:
    explicit EmissionDialogUIHelper(std::shared_ptr<TestWait> wait = {});

public Q_SLOTS:
    // On the GUI thread (see SheetOpener).
    void CreateDlg(QWidget* parent, EmissionDialog::DeviceType devType, QString winTitle);
    // From any thread; they wait for the GUI thread.
    void AdjustColor(QColor xColor);
    void SetVisibleContinueButton(bool visible);
};
