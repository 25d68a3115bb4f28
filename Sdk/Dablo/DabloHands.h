#pragma once

#include "Sdk/Bench/BenchControl.h"
#include "Sdk/Bench/Hands.h"

#include <QMutex>
#include <QRect>
#include <QString>

namespace Korvel::Sdk::Dablo {

class DabloSimulator;

// The user's hands at the Dablo bench. While the program listens for device messages they do
// what its dial sheet asks: in the advanced button mode they press the button (held about
// 150 ms, as a person does, and until the program has read it) and press again a while later for as
// long as the program listens so; otherwise they look at the sheet for the target circle, turn the
// dial there and press. A circle they have already answered is the last phase's: they look again
// until the sheet shows the next one. When the program switches to emission measurements they turn
// the dial down, as the emission sheet asks. The simulator calls in with its mutex held; the
// actions take it themselves.
class DabloHands
{
public:
    DabloHands(DabloSimulator& simulator, Bench::BenchControl& control);

    // The program began to listen for the instrument's messages.
    void Listening(const QString& path);
    // The program no longer listens: nothing planned happens. What was answered stays: the
    // program listens anew in every phase, while its sheet may still show the last target.
    void Stopped();
    // The program switched the button mode.
    void ButtonMode(const QString& path, bool advanced);
    void EmissionMode(const QString& path);

    // Where the dial sheet shows its target circle, in the sheet's coordinates, by position.
    static const QRect cTargets[4];

private:
    // Acts after the hands' delay.
    void Plan(const QString& name, Bench::Hands::Action action);
    void Look(const QString& path);
    // Presses and releases about 150 ms later, once the program has read the button.
    void Press(const QString& path);
    void Release(const QString& path);
    // The position whose circle the sheet on the screen shows; -1 for none.
    static int SheetTarget();

    DabloSimulator& mSimulator;
    Bench::BenchControl& mControl;
    QMutex mAnsweredMutex;
    // The target last answered, so that a sheet not yet updated is not answered twice.
    int mAnswered = -1;
    Bench::Hands mHands;
};

} // namespace Korvel::Sdk::Dablo
