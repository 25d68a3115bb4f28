#pragma once

#include <QColor>
#include <QObject>
#include <QString>
#include <QVector>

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

    static double VectorDiffSqr(int n, const double* a, const double* b);
    static double sqr(double value);

private:
    SingleTest& owner;
    QVector<QVector<double>> colors;
};
