#pragma once

#include <QObject>
#include <QString>
#include <QVector>

// The colorimeter of the Glimo tests, driven through the colorimeter SDK. Every refused call
// that a test depends on becomes a CheckerException that carries the SDK's code.
class Glimo2 : public QObject
{
    Q_OBJECT

public:
    // Settings that hold the two access codes (four characters each): the first opens the
    // standard instrument, the second the Nimo edition.
    static const char* const cAccessCodeSetting;
    static const char* const cNimoAccessCodeSetting;

    Glimo2();
    ~Glimo2() override;

    void Open();
    void Close();
    QString GetDevicePath();
    QString GetSerial();
    bool SupportsAmbient();
    void Calibrate(bool lcd);
    // X, Y, Z.
    QVector<float> TriggerMeasurement();
    static QString SDKVersion();

    QString GetFirmware() const;
    bool IsNimoDevice() const;

private:
    QString mFirmware;
    bool mNimoDevice = false;
};
