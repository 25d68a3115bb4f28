#pragma once

#include <QColor>
#include <QDialog>
#include <QRect>

#include <memory>

class QKeyEvent;
class QLabel;
class TestWait;
class XBitmapButton;

// The sheet of an emission test: the colour patch under the instrument that hangs on the
// monitor, the picture of that instrument, the instruction text and a Continue button.
class EmissionDialog : public QDialog
{
    Q_OBJECT

public:
    enum DeviceType {
        OrvoAD = 1,
        OrvoE = 2,
        DabloWhite = 16,
        DabloBlack = 17,
        Glimo2 = 32,
        Orvo3 = 48,
    };
    Q_ENUM(DeviceType)

    // Continue presses reach the given wait (a wait of its own when none is given).
    EmissionDialog(QWidget* parent, DeviceType type, std::shared_ptr<TestWait> wait = {});
    ~EmissionDialog() override;

    // An invalid colour shows the measuring target; the colour is on the screen on return.
    void AdjustColor(const QColor& xColor);
    void SetWindowTitle(const QString& xTitle);
    void SetVisibleContinueButton(bool xVisible);
    const std::shared_ptr<TestWait>& GetContinueWait() const;
    DeviceType GetDeviceType() const;

    // Where the patch shows for the type, in the dialog's coordinates; empty for an unknown type.
    static QRect PatchRect(DeviceType type);

protected:
    void keyPressEvent(QKeyEvent* xEvent) override;

private Q_SLOTS:
    void Continue();
    void Rejected();

private:
    void AdjustMessageText();

    DeviceType deviceType;
    QLabel* colorLabel;
    QLabel* deviceLabel;
    QLabel* messageLabel;
    QColor color;
    std::shared_ptr<TestWait> continueWait;
    XBitmapButton* continueButton;
};

Q_DECLARE_METATYPE(EmissionDialog::DeviceType)
