#pragma once

#include "Tests/TestWait.h"

#include <QColor>
#include <QObject>
#include <QString>
#include <QVector>

#include <functional>

class EmissionDialogUIHelper;
class SingleTest;

// The six-patch screen colour check that every family's emission test shares: which colour to
// show for each measurement, the measurements in CIE XYZ, and the step that judges them.
class EmissionTest : public QObject
{
    Q_OBJECT

public:
    static constexpr int NumberOfColors = 6;

    explicit EmissionTest(SingleTest& owner);

    QColor GetColor(int index, QString& userText, QString& developerText) const;
    void AddColor(const QVector<float>& xyz);
    void Reset();
    // The judging step: each of white, black, red, green and blue must lie at least as near
    // its own target as to each of the others; gray is neither judged nor a rival.
    bool CheckColors();

    // The placement step's wait, with the sheet shown and the instrument's events guarded: ends
    // on the sheet's Continue or the instrument's button (an event numbered buttonEvent), on a
    // stop, or when the connection check fails; afterwards the Continue button is hidden.
    TestWait::Outcome WaitForPlacement(EmissionDialogUIHelper& dialog, unsigned int buttonEvent,
        const TestWait::ConnectionCheck& connected);
    // A measuring step: shows patch index on the sheet, lets it settle and has measure take its
    // X, Y and Z (measure logs its own failure and returns false); stores and logs them.
    bool MeasurePatch(int index, EmissionDialogUIHelper& dialog,
        const std::function<bool(float (&xyz)[3])>& measure);

    static double VectorDiffSqr(int n, const double* a, const double* b);
    static double sqr(double value);

private:
    SingleTest& owner;
    QVector<QVector<double>> colors;
};
