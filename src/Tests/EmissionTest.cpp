/*
 * Collects one XYZ reading for each of six screen patches and decides whether the monitor's
 * colours can be told apart. After WaitForPlacement, MeasurePatch has to run for the indexes 0 to
 * 5 in that order, because it appends to colors and CheckColors takes the position in the list as
 * the patch's identity, with white first. CheckColors scales the readings to the measured white,
 * converts them to linear RGB and compares distances to the targets. Titles, results and details
 * are reported through the owning test.
 */
#include "Tests/EmissionTest.h"

#include "Tests/CheckerException.h"
#include "Tests/EmissionDialogUIHelper.h"
#include "Tests/SingleTest.h"
#include "Utilities/System/Timing.h"

#include <QCoreApplication>

#include <cmath>

namespace {

constexpr int cGrayIndex = 1;
// Lets the screen show the patch before the instrument measures it.
constexpr unsigned long cPatchSettleMilliseconds = 100;

// The white point that the matrix below expects, with Y = 1: its first row gives 3.2406 * 0.9505 -
// 1.5372 * 1.0 - 0.4986 * 1.0889, which is about 1.0 for red.
const double cD65XYZ[3] = { 0.9505, 1.0, 1.0889 };

// XYZ to linear sRGB, by rows.
const double cXYZ2RGB[3][3] = {
    { 3.2406, -1.5372, -0.4986 },
    { -0.9689, 1.8758, 0.0415 },
    { 0.0557, -0.2040, 1.0570 },
};

// The rows follow the order of cPatches, since one index selects both the colour shown and the
// target it is judged by. The values are linear, without a gamma curve.
const double cTargetRGB[EmissionTest::NumberOfColors][3] = {
    { 1.0, 1.0, 1.0 },
    { 0.5, 0.5, 0.5 },
    { 0.0, 0.0, 0.0 },
    { 1.0, 0.0, 0.0 },
    { 0.0, 1.0, 0.0 },
    { 0.0, 0.0, 1.0 },
};

struct Patch
{
    Qt::GlobalColor color;
    const char* title;
};

const Patch cPatches[EmissionTest::NumberOfColors] = {
    { Qt::white, QT_TRANSLATE_NOOP("EmissionTest", "White measurement") },
    { Qt::gray, QT_TRANSLATE_NOOP("EmissionTest", "Gray measurement") },
    { Qt::black, QT_TRANSLATE_NOOP("EmissionTest", "Black measurement") },
    { Qt::red, QT_TRANSLATE_NOOP("EmissionTest", "Red measurement") },
    { Qt::green, QT_TRANSLATE_NOOP("EmissionTest", "Green measurement") },
    { Qt::blue, QT_TRANSLATE_NOOP("EmissionTest", "Blue measurement") },
};

} // namespace

EmissionTest::EmissionTest(SingleTest& owner)
    : owner(owner)
{
}

QColor EmissionTest::GetColor(int index, QString& userText, QString& developerText) const
{
    if (index < 0 || index >= NumberOfColors)
        throw CheckerException(QStringLiteral("unknown color %1").arg(index));
    const Patch& patch = cPatches[index];
    // The table holds the untranslated title: the user gets its translation, the developer text
    // stays English.
    userText = tr(patch.title);
    developerText = QString::fromLatin1(patch.title);
    return QColor(patch.color);
}

void EmissionTest::AddColor(const QVector<float>& xyz)
{
    // CheckColors reads three components of each entry without checking again, so other sizes are
    // refused here.
    if (xyz.size() != 3)
        throw CheckerException("Invalid color size");
    colors.append({ xyz[0], xyz[1], xyz[2] });
}

TestWait::Outcome EmissionTest::WaitForPlacement(EmissionDialogUIHelper& dialog,
    unsigned int buttonEvent, const TestWait::ConnectionCheck& connected)
{
    // The condition consumes what it sees. An event with another number is cleared and the wait
    // goes on, and a press that ended this wait cannot end a later one.
    const auto outcome = owner.Wait()->WaitFor(
        [buttonEvent](TestWait::State& state) {
            const bool button = state.eventSeen && state.lastEvent == buttonEvent;
            const bool done = state.continuePressed || button;
            state.continuePressed = false;
            state.eventSeen = false;
            return done;
        },
        TestWait::NoTimeLimit, connected);
    dialog.SetVisibleContinueButton(false);
    return outcome;
}

bool EmissionTest::MeasurePatch(
    int index, EmissionDialogUIHelper& dialog, const std::function<bool(float (&xyz)[3])>& measure)
{
    QString userTitle;
    QString developerTitle;
    const QColor color = GetColor(index, userTitle, developerTitle);
    owner.SetTitleString(userTitle, developerTitle);
    dialog.AdjustColor(color);
    Korvel::Utilities::Time::Timing::Sleep(cPatchSettleMilliseconds);
    float xyz[3] = { 0.0f, 0.0f, 0.0f };
    // A failed measurement stores nothing, so the list stays short and CheckColors would report a
    // wrong number of measurements.
    if (!measure(xyz))
        return false;
    AddColor({ xyz[0], xyz[1], xyz[2] });
    owner.AppendStepResult(true);
    owner.AppendStepString(QString(),
        QStringLiteral(" (X=%1 Y=%2 Z=%3)")
            .arg(xyz[0], 0, 'f', 3)
            .arg(xyz[1], 0, 'f', 3)
            .arg(xyz[2], 0, 'f', 3));
    return true;
}

void EmissionTest::Reset()
{
    // Readings kept from an earlier run would be counted with the new ones, and CheckColors
    // accepts exactly six.
    colors.clear();
}

bool EmissionTest::CheckColors()
{
    owner.SetTitleString(tr("Emission"), QStringLiteral("Emission"));
    if (colors.size() != NumberOfColors) {
        owner.AppendStepResult(false);
        owner.AppendStepString(
            QString(), QStringLiteral(" (wrong number of measurements: %1)").arg(colors.size()));
        return false;
    }

    // The scaling works on a copy, so the stored readings stay as measured.
    QVector<QVector<double>> xyz = colors;
    // A white without light, or any value that is not a number, cannot be normalised: every
    // comparison after it would be false and the check would pass unjudged.
    bool usable = std::isfinite(xyz[0][1]) && xyz[0][1] != 0.0;
    for (const QVector<double>& color : xyz) {
        for (double value : color)
            usable = usable && std::isfinite(value);
    }
    if (usable) {
        // Dividing by the white's Y removes the monitor's brightness: with a white of Y = 200, a
        // reading of 50 becomes 0.25.
        const double whiteY = xyz[0][1];
        for (QVector<double>& color : xyz) {
            for (double& value : color)
                value /= whiteY;
        }
        // This has to be a copy, because the loop below also scales the white entry itself.
        const QVector<double> white = xyz[0];
        for (int k = 0; k < 3; ++k)
            usable = usable && white[k] != 0.0;
        for (int k = 0; usable && k < 3; ++k) {
            // Each axis is stretched so that the measured white lands on D65. A white with X =
            // 0.90 gives the factor 0.9505 / 0.90, about 1.056, for the X of all six patches.
            const double adapt = cD65XYZ[k] / white[k];
            for (QVector<double>& color : xyz)
                color[k] *= adapt;
        }
    }
    // The array is filled only while usable holds; the return below keeps unset values from being
    // compared.
    double rgb[NumberOfColors][3];
    for (int i = 0; usable && i < NumberOfColors; ++i) {
        for (int row = 0; row < 3; ++row) {
            rgb[i][row] = 0.0;
            for (int k = 0; k < 3; ++k)
                rgb[i][row] += cXYZ2RGB[row][k] * xyz[i][k];
            usable = usable && std::isfinite(rgb[i][row]);
        }
    }
    if (!usable) {
        owner.AppendStepResult(false);
        owner.AppendStepString(QString(), QStringLiteral(" (white measurement unusable)"));
        return false;
    }

    for (int i = 0; i < NumberOfColors; ++i) {
        for (int j = 0; j < NumberOfColors; ++j) {
            if (i == cGrayIndex || j == cGrayIndex || j == i)
                continue;
            const double own = VectorDiffSqr(3, rgb[i], cTargetRGB[i]);
            const double other = VectorDiffSqr(3, rgb[i], cTargetRGB[j]);
            // A red patch read as (0.6, 0.1, 0.1) is 0.18 from red and 0.38 from black and passes;
            // at (0.4, 0.1, 0.1) the two distances swap and the step fails. A tie passes.
            if (own > other) {
                owner.AppendStepResult(false);
                return false;
            }
        }
    }
    owner.AppendStepResult(true);
    return true;
}

// The root is left out because squared distances compare in the same order.
double EmissionTest::VectorDiffSqr(int n, const double* a, const double* b)
{
    double sum = 0.0;
    for (int i = 0; i < n; ++i)
        sum += sqr(a[i] - b[i]);
    return sum;
}

double EmissionTest::sqr(double value)
{
    return value * value;
}
