#pragma once

#include <QDialog>
#include <QPixmap>
#include <QRect>
#include <QVector>

class QLabel;
class QTimerEvent;
class TimedBar;

// The sheet of the button and dial-position test: the Dablo in its housing colour with its
// dial where the instrument reports it, an arrow that says which way to turn, a circle on the
// target position, one instruction, a bar that fills in 15 seconds and Abort. The pictures
// follow the dial only once it has stayed in one position for two ticks of the update timer,
// so that they do not flicker while the user turns it.
class DabloDeviceDialog : public QDialog
{
    Q_OBJECT

public:
    enum Msg {
        PressButton = 1,
        ReleaseButton = 2,
        TurnToSubstrate = 3,
        TurnToCalibration = 4,
        TurnToProjector = 5,
        TurnToAmbient = 6,
    };
    Q_ENUM(Msg)

    static constexpr int cProgressSeconds = 15;

    DabloDeviceDialog(QWidget* parent, bool white);

    void SetWindowTitle(const QString& title);
    void AdjustMessage(Msg msg);
    void AdjustDeviceImage(int actualPosition);
    void AdjustAllImages(int expectedPosition, int actualPosition);
    void StartProgressTimer();
    void StopProgressTimer();
    void StartDeviceUpdateTimer();
    void StopDeviceUpdateTimer();

public Q_SLOTS:
    void Rejected();
    static int CalcDeviceImageIndex(int xActualPosition, bool xIsWhite);
    static int CalcArrowImageIndex(int xExpectedPosition, int xActualPosition);
    void UpdateDeviceImage();
    void UpdateExpectedImage();
    void UpdateArrowImage();

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    QLabel* mMessageLabel;
    QLabel* mInstrumentLabel;
    QLabel* mArrowLabel;
    QLabel* mTargetLabel;
    TimedBar* mProgressBar;
    QVector<QPixmap> mInstrumentPictures;
    QVector<QPixmap> mArrowPictures;
    QVector<QRect> mTargetRects;
    int mUpdateTimer = -1;
    bool mWhite;
    int mWantedPicture = -1;
    int mPreviousWantedPicture = -1;
    int mExpectedPosition = -1;
    int mWantedArrow = -1;
    int mShownPicture = 1;
    int mShownArrow = 6;
    int mShownExpectedPosition = -1;
};

Q_DECLARE_METATYPE(DabloDeviceDialog::Msg)
