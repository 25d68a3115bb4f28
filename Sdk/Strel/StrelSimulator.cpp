/*
 * Answers the SDK's option queries and plays the chart reader's mechanics. Questions about the
 * chart are counted: from the second "no chart" answer on, the simulated hands may be scheduled to
 * insert one, and InsertChart later sets mChartInside, which the chart checks read. A reset or a
 * home move opens a new round of questions, and an insertion planned in an earlier round has no
 * effect.
 */
#include "Sdk/Strel/StrelSimulator.h"

#include "Sdk/Bench/SerialSeed.h"

#include <QStringList>

namespace Korvel::Sdk::Strel {

using Bench::SerialSeed;
using Bench::UsbInstrument;

namespace {

// Same order as versionKeys in Simulated, whose position indexes this array: "VersionRevision" is
// at 2 and gives "3".
const char* const cVersion[] = { "5", "1", "3", "2207" };
// The name under which IsChartInserted schedules the insertion and ForgetQuestions cancels it;
// both must use the same one.
const QString cInsertChart = QStringLiteral("insert chart");
// Self-diagnosis of the parts that work without the chart.
const QStringList cSelfDiagnosis
    = { "24103", "24104", "24108", "24109", "24110", "24111", "24112" };
// The checks that read the inserted chart.
const QStringList cChartChecks = { "24113", "24114" };

} // namespace

// The order of the cases matters: version and error options are answered before the instrument is
// looked at, so they work with none connected. No value means that the query failed.
std::optional<QString> StrelSimulator::Simulated(
    const std::optional<UsbInstrument>& instrument, const QString& key)
{
    const QStringList versionKeys
        = { "VersionMajor", "VersionMinor", "VersionRevision", "VersionBuild" };
    if (versionKeys.contains(key))
        return QString::fromLatin1(cVersion[versionKeys.indexOf(key)]);
    if (key == QLatin1String("ExtendedErrorInformation"))
        return mBench.LastErrorText();
    if (key == QLatin1String("LastErrorCode"))
        return QString::number(mBench.LastErrorCode());
    const bool diagnostic = key.startsWith(QLatin1String("241")) && key.size() == 5;
    // At equal length, digit strings sort like their numbers. Without the length test a longer key
    // such as "241011" would fall between the two bounds.
    if (!diagnostic || key < QLatin1String("24101") || key > QLatin1String("24114")) {
        mBench.Fail(cErrorInvalidArgument, QStringLiteral("unknown option %1").arg(key));
        return std::nullopt;
    }
    if (!instrument) {
        NotConnected();
        return std::nullopt;
    }
    const QString serial = instrument->serial;
    if (cSelfDiagnosis.contains(key))
        return QStringLiteral("yes");
    if (cChartChecks.contains(key)) {
        if (mChartInside)
            return QStringLiteral("yes");
        // The query itself succeeds with "no", but the reason is recorded as well.
        mBench.Fail(cErrorNoChart, QStringLiteral("no test chart in the instrument"));
        return QStringLiteral("no");
    }
    // Seeds 6 and 85 give 6 % 4 = 2 and 85 % 40 = 5, so "3.2.5".
    if (key == QLatin1String("24101"))
        return QStringLiteral("3.%1.%2")
            .arg(SerialSeed::Of(serial, 1) % 4)
            .arg(SerialSeed::Of(serial, 2) % 40);
    if (key == QLatin1String("24102"))
        return QString::number(SerialSeed::Of(serial, 3) % 4);
    if (key == QLatin1String("24105"))
        return serial;
    // The offset keeps the number at five digits: seed 123456 leaves 33456 and gives "WT43456".
    if (key == QLatin1String("24106"))
        return QStringLiteral("WT%1").arg(10000 + SerialSeed::Of(serial, 4) % 90000);
    // "24107": the calibration date as year and month, two digits each.
    return QStringLiteral("%1%2")
        .arg(18 + SerialSeed::Of(serial, 5) % 7, 2, 10, QLatin1Char('0'))
        .arg(1 + SerialSeed::Of(serial, 6) % 12, 2, 10, QLatin1Char('0'));
}

void StrelSimulator::OptionSet(const QString& key, const QString&)
{
    if (key == QLatin1String("Reset"))
        ForgetQuestions();
}

int StrelSimulator::IsChartInserted()
{
    const Call call
        = Begin(QStringLiteral("STREL_IsChartInserted"), QStringLiteral("chart sensor failed"));
    // An answer already settled by Begin is returned without counting the question.
    if (call.answer)
        return *call.answer;
    if (mChartInside)
        return STREL_CHART_INSERTED;
    // The first answer tells the program that the instrument is empty; later questions ask
    // the user for the chart.
    if (++mEmptyAnswers > 1 && Control().Hands(call.usb->path) && !mInsertPlanned) {
        // Stops a program that keeps polling from scheduling a second insertion: question 1 plans
        // nothing, question 2 plans, question 3 finds the plan made.
        mInsertPlanned = true;
        mHands.Schedule(cInsertChart, Control().HandsDelay(),
            [this, questions = mQuestions] { InsertChart(questions); });
    }
    return STREL_NO_CHART;
}

int StrelSimulator::MoveHome()
{
    const Call call
        = Begin(QStringLiteral("STREL_MoveHome"), QStringLiteral("home position not reached"));
    if (call.answer)
        return *call.answer;
    // Reached only when Begin settled no answer, so a failed move leaves the chart where it was.
    mChartInside = false;
    ForgetQuestions();
    return 0;
}

// Cancel removes a waiting insertion; the new round number covers one that has already started.
// Planned in round 3, it finds mQuestions at 4 and gives up.
void StrelSimulator::ForgetQuestions()
{
    mEmptyAnswers = 0;
    mInsertPlanned = false;
    ++mQuestions;
    mHands.Cancel(cInsertChart);
}

void StrelSimulator::InsertChart(int questions)
{
    // The hands act on their own thread, so the state shared with the SDK calls is touched only
    // under the bench's mutex.
    const Lock lock(mBench.Mutex());
    // An insertion already on its way when the questions began anew comes to nothing.
    if (questions != mQuestions)
        return;
    // Cleared even if the instrument or its hands are gone by now, so that a later question can
    // plan again.
    mInsertPlanned = false;
    const auto instrument = mBench.Instrument();
    if (instrument && Control().Hands(instrument->path))
        mChartInside = true;
}

} // namespace Korvel::Sdk::Strel
