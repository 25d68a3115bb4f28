#pragma once

#include "Tests/EmissionDialog.h"

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>

class QWidget;
class TestWait;

// Lives on the GUI thread and drives an emission test's sheet for the worker thread. It holds
// the test's wait from its construction on, so a Continue press always reaches the test.
class EmissionDialogUIHelper : public QObject
{
    Q_OBJECT

public:
    // Without a wait of the test's own it makes one; GetWait hands it to the test.
    explicit EmissionDialogUIHelper(std::shared_ptr<TestWait> wait = {});
    // Must run on a thread other than the GUI thread: it closes the sheet there.
    ~EmissionDialogUIHelper() override;

    std::shared_ptr<TestWait> GetWait() const;

public Q_SLOTS:
    void CreateDlg(QWidget* parent, EmissionDialog::DeviceType devType, QString winTitle);
    void AdjustColor(QColor xColor);
    void SetVisibleContinueButton(bool visible);

private:
    QPointer<EmissionDialog> dialog;
    std::shared_ptr<TestWait> mWait;
};
