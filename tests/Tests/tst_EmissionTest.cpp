/*
 * Checks the verdict and the log texts that EmissionTest gives for measurements of six screen
 * colours. Most cases start from an ideal sRGB screen computed as XYZ, change one entry and hand
 * it to Judge, which adds the colours and runs CheckColors as the only step of a ScriptedTest. The
 * verdict and both texts then come back through GetLastTestResult. Other cases use the object
 * directly, to see that Reset empties it, that each index has its colour and title, and that bad
 * arguments throw without storing anything.
 */
#include "Support/ScriptedTest.h"
#include "Tests/CheckerException.h"
#include "Tests/EmissionTest.h"

#include <QTest>

#include <cmath>
#include <limits>

using QuillonTest::ScriptedTest;

namespace {

using Xyz = QVector<float>;
using Screen = QList<Xyz>;

// XYZ of a linear sRGB colour, with Y of white = luminance.
Xyz FromRgb(double r, double g, double b, double luminance = 1.0)
{
    // The rows give X, Y and Z. For white they add up to 0.9505, 1.0 and 1.089, which is D65, so a
    // luminance of 120 gives white a Y of 120.
    return { float(luminance * (0.4124 * r + 0.3576 * g + 0.1805 * b)),
        float(luminance * (0.2126 * r + 0.7152 * g + 0.0722 * b)),
        float(luminance * (0.0193 * r + 0.1192 * g + 0.9505 * b)) };
}

Screen IdealScreen(double luminance)
{
    // The order is part of the contract: white, gray, black, red, green, blue. The cases below
    // replace entries by these indices, 0 to 5.
    return { FromRgb(1, 1, 1, luminance), FromRgb(0.5, 0.5, 0.5, luminance),
        FromRgb(0, 0, 0, luminance), FromRgb(1, 0, 0, luminance), FromRgb(0, 1, 0, luminance),
        FromRgb(0, 0, 1, luminance) };
}

struct Outcome
{
    bool passed;
    QString user;
    QString developer;
};

// Runs CheckColors as the step of a test, the way the runner does.
Outcome Judge(const Screen& screen)
{
    ScriptedTest test(QStringLiteral("Emission test"), nullptr);
    EmissionTest check(test);
    for (const Xyz& xyz : screen)
        check.AddColor(xyz);
    // The step holds check by reference and judges what AddColor has collected by the time it
    // runs, so the colours go in first and the step runs before this function returns.
    test.Then([&check](ScriptedTest&) { return check.CheckColors(); });
    test.CreateTests();
    test.ExecuteStep(0);
    Outcome outcome;
    outcome.passed = test.GetLastTestResult(outcome.user, outcome.developer);
    return outcome;
}

} // namespace

class tst_EmissionTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void judging_data();
    void judging();
    void redGreenBoundaryAtTheMidpoint();
    void wrongCount_data();
    void wrongCount();
    void resetForgetsMeasurements();
    void colorsAndTitles();
    void badInput();
};

void tst_EmissionTest::judging_data()
{
    QTest::addColumn<Screen>("screen");
    QTest::addColumn<bool>("passed");
    QTest::addColumn<QString>("developer");

    // The two leading spaces and the closing line break come from the log indentation that every
    // step text gets.
    const QString passed = QStringLiteral("  Emission: Successful\n");
    const QString failed = QStringLiteral("  Emission: Fail\n");
    QTest::newRow("ideal screen, 1 cd") << IdealScreen(1.0) << true << passed;
    QTest::newRow("ideal screen, 120 cd") << IdealScreen(120.0) << true << passed;
    // The white is adapted to D65, so a tinted white with its primaries still passes.
    Screen tinted = IdealScreen(80.0);
    // All six Z values shrink by the same factor, so each keeps its ratio to the white. At 80 cd
    // the Z of white falls from 87.12 to about 69.7.
    for (Xyz& xyz : tinted)
        xyz[2] *= 0.8f;
    QTest::newRow("bluish deficit adapted away") << tinted << true << passed;

    Screen redNearGreen = IdealScreen(100.0);
    // Halfway between the two targets is 0.5 red and 0.5 green. At 0.4 and 0.6 the point lies past
    // it, so green is the nearer target.
    redNearGreen[3] = FromRgb(0.4, 0.6, 0.0, 100.0);
    QTest::newRow("red nearer green") << redNearGreen << false << failed;
    Screen slightlyRed = IdealScreen(1.0);
    // This pair brackets the midpoint closely: 0.52 red is just on the red side, and 0.48 below is
    // just on the green side.
    slightlyRed[3] = FromRgb(0.52, 0.48, 0.0);
    QTest::newRow("red a little nearer red") << slightlyRed << true << passed;
    Screen slightlyGreen = IdealScreen(1.0);
    slightlyGreen[3] = FromRgb(0.48, 0.52, 0.0);
    QTest::newRow("red a little nearer green") << slightlyGreen << false << failed;

    Screen grayAsWhite = IdealScreen(1.0);
    // At 0.98 this gray is much closer to white than to the ideal 0.5, and the screen is still
    // expected to pass.
    grayAsWhite[1] = FromRgb(0.98, 0.98, 0.98);
    QTest::newRow("gray nearest white") << grayAsWhite << true << passed;
    // Gray is no rival: a dark gray black is still nearest its own target.
    Screen blackAsGray = IdealScreen(1.0);
    // At 0.3 the distance to the ideal gray is 0.2 per channel and to black 0.3, so this would
    // fail if gray were among the candidates.
    blackAsGray[2] = FromRgb(0.3, 0.3, 0.3);
    QTest::newRow("black of dark gray") << blackAsGray << true << passed;
    Screen blackAsBlue = IdealScreen(1.0);
    // On the blue axis 0.6 is 0.4 away from blue but 0.6 away from black.
    blackAsBlue[2] = FromRgb(0.0, 0.0, 0.6);
    QTest::newRow("black nearer blue") << blackAsBlue << false << failed;
    Screen swapped = IdealScreen(1.0);
    // The count and the set of colours stay right; only the position tells that two of them are
    // wrong.
    std::swap(swapped[4], swapped[5]);
    QTest::newRow("green and blue swapped") << swapped << false << failed;

    const QString unusable = QStringLiteral("  Emission: Fail (white measurement unusable)\n");
    Screen dark = IdealScreen(1.0);
    dark[0] = { 0.0f, 0.0f, 0.0f };
    QTest::newRow("white without light") << dark << false << unusable;
    Screen noY = IdealScreen(1.0);
    // X and Z keep their good values here, so a zero in Y alone has to be enough to refuse the
    // white.
    noY[0][1] = 0.0f;
    QTest::newRow("white of zero luminance") << noY << false << unusable;
    Screen noX = IdealScreen(1.0);
    noX[0][0] = 0.0f;
    QTest::newRow("white without X") << noX << false << unusable;
    Screen nan = IdealScreen(1.0);
    // The bad value is in green, yet the expected text is the same one as for an unusable white.
    nan[4][1] = std::numeric_limits<float>::quiet_NaN();
    QTest::newRow("not a number in green") << nan << false << unusable;
    Screen infinite = IdealScreen(1.0);
    infinite[0][2] = std::numeric_limits<float>::infinity();
    QTest::newRow("infinite white") << infinite << false << unusable;
}

void tst_EmissionTest::judging()
{
    QFETCH(Screen, screen);
    QFETCH(bool, passed);
    QFETCH(QString, developer);
    const Outcome outcome = Judge(screen);
    QCOMPARE(outcome.passed, passed);
    QCOMPARE(outcome.developer, developer);
}

// A measured red halfway between the red and the green target is a tie; the verdict flips
// there, from passing on the red side to failing on the green side.
void tst_EmissionTest::redGreenBoundaryAtTheMidpoint()
{
    // Moves the measured red along the line from pure red at t = 0 to pure green at t = 1.
    const auto passes = [](double t) {
        Screen screen = IdealScreen(1.0);
        screen[3] = FromRgb(1.0 - t, t, 0.0);
        return Judge(screen).passed;
    };
    double low = 0.4;
    double high = 0.6;
    // The bisection needs a passing lower end and a failing upper end. Each turn keeps that true,
    // so the flip stays between low and high.
    QVERIFY(passes(low));
    QVERIFY(!passes(high));
    // Thirty halvings shrink the interval of 0.2 to about 2e-10, far below the tolerance of 1e-3
    // checked afterwards.
    for (int i = 0; i < 30; ++i) {
        const double middle = (low + high) / 2.0;
        (passes(middle) ? low : high) = middle;
    }
    QVERIFY2(std::abs(low - 0.5) < 1e-3, qPrintable(QString::number(low, 'g', 10)));
}

void tst_EmissionTest::wrongCount_data()
{
    QTest::addColumn<int>("count");
    QTest::newRow("none") << 0;
    QTest::newRow("five") << 5;
    QTest::newRow("seven") << 7;
}

void tst_EmissionTest::wrongCount()
{
    QFETCH(int, count);
    Screen screen = IdealScreen(1.0);
    // Only the count of seven enters this loop and gets an extra white. For five the cut below
    // drops blue, and for zero it leaves an empty screen.
    while (screen.size() < count)
        screen.append(FromRgb(1, 1, 1));
    screen = screen.mid(0, count);
    const Outcome outcome = Judge(screen);
    QVERIFY(!outcome.passed);
    QCOMPARE(outcome.developer,
        QStringLiteral("  Emission: Fail (wrong number of measurements: %1)\n").arg(count));
    // The reason and the count are for the developer text alone; the user sees the bare verdict.
    QCOMPARE(outcome.user, QStringLiteral("  Emission: Fail\n"));
}

void tst_EmissionTest::resetForgetsMeasurements()
{
    ScriptedTest test(QStringLiteral("Emission test"), nullptr);
    EmissionTest check(test);
    for (const Xyz& xyz : IdealScreen(1.0))
        check.AddColor(xyz);
    // The six ideal colours would pass without this call, so a reported count of 0 shows that all
    // of them are gone.
    check.Reset();
    test.Then([&check](ScriptedTest&) { return check.CheckColors(); });
    test.CreateTests();
    test.ExecuteStep(0);
    QString user;
    QString developer;
    QVERIFY(!test.GetLastTestResult(user, developer));
    QCOMPARE(developer, QStringLiteral("  Emission: Fail (wrong number of measurements: 0)\n"));
}

void tst_EmissionTest::colorsAndTitles()
{
    ScriptedTest test(QStringLiteral("Emission test"), nullptr);
    EmissionTest check(test);
    // The order matches IdealScreen, so an index means the same colour in both. The second entry
    // is the RGB value of Qt::gray.
    const QList<QColor> colors
        = { Qt::white, QColor(160, 160, 164), Qt::black, Qt::red, Qt::green, Qt::blue };
    const QStringList titles = { "White measurement", "Gray measurement", "Black measurement",
        "Red measurement", "Green measurement", "Blue measurement" };
    for (int i = 0; i < EmissionTest::NumberOfColors; ++i) {
        QString user;
        QString developer;
        QCOMPARE(check.GetColor(i, user, developer), colors[i]);
        QCOMPARE(developer, titles[i]);
        QCOMPARE(user, titles[i]);
    }
}

void tst_EmissionTest::badInput()
{
    ScriptedTest test(QStringLiteral("Emission test"), nullptr);
    EmissionTest check(test);
    QString user;
    QString developer;
    // These are the nearest indices on either side of the valid range 0 to 5.
    for (int index : { -1, 6 }) {
        try {
            check.GetColor(index, user, developer);
            QFAIL("no exception");
        } catch (const CheckerException& e) {
            QCOMPARE(QString::fromUtf8(e.what()), QStringLiteral("unknown color %1").arg(index));
        }
    }
    try {
        // A measurement has exactly three components, X, Y and Z; this one has four.
        check.AddColor({ 1.0f, 1.0f, 1.0f, 1.0f });
        QFAIL("no exception");
    } catch (const CheckerException& e) {
        QCOMPARE(QString::fromUtf8(e.what()), QStringLiteral("Invalid color size"));
    }
    // Nothing was stored by the refused vector: five good ones are still too few.
    for (int i = 0; i < 5; ++i)
        check.AddColor(FromRgb(1, 1, 1));
    test.Then([&check](ScriptedTest&) { return check.CheckColors(); });
    test.CreateTests();
    test.ExecuteStep(0);
    QVERIFY(!test.GetLastTestResult(user, developer));
    QVERIFY(developer.contains(QStringLiteral("wrong number of measurements: 5")));
}

// A core application is enough because no case opens a window. The moc file is included below
// since the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(tst_EmissionTest)
#include "tst_EmissionTest.moc"
