#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMutex>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include <cstdint>
#include <functional>
#include <optional>

namespace Korvel::Sdk::Bench {

// How often an injected result code is answered.
enum class Repeat { Once, Always };

// Names that several stand-ins read alike. The knob: QPoint, where on the screen an instrument
// held against it measures. The kinds of SetNextMeasurements: three values in the colour space
// set, and a spectrum.
inline constexpr char cKnobMeasuringSpot[] = "MeasuringSpot";
inline constexpr char cTriStimulusKind[] = "TriStimulus";
inline constexpr char cSpectrumKind[] = "Spectrum";

// What a test can change on the simulated instruments of one stand-in, and what the stand-in
// asks before it simulates. Every setting is addressed by the instrument's USB path (the sysfs
// path, the stand-in's "DevicePath"); cGlobal addresses the SDK itself: its global options and
// the calls made without a device. Settings made before the stand-in sees the instrument apply
// when it does. Thread-safe: tests set, SDK calls and threads read.
//
// A new behaviour needs no new method: the stand-in reads a named knob with its default,
//     const double drift = control.Knob(path, "LampDrift", 0.02).toDouble();
// and a test sets it with SetKnob(path, "LampDrift", 0.5).
class BenchControl
{
public:
    static const QString cGlobal;

    // Test side.

    // The option reads back this value, whatever the instrument would say.
    void SetOption(const QString& path, const QString& key, const QString& value);
    void ClearOption(const QString& path, const QString& key);
    // The next call (or every call) of the SDK function answers code instead of simulating.
    // call is the function name ("NYVEL_Calibrate"), or for the option functions the name and
    // the key ("NYVEL_SetOption:MeasurementMode"), which wins over the bare name. With passing,
    // that many calls simulate first (2: the third call fails).
    void SetResult(const QString& path, const QString& call, std::uint32_t code,
        Repeat repeat = Repeat::Once, int passing = 0);
    void ClearResult(const QString& path, const QString& call);
    // The instrument reports the event now (on the stand-in's event thread).
    void FireEvent(const QString& path, unsigned int event);
    // The next measurements of a kind ("TriStimulus", "Spectrum", "Raw", "Positions"), each
    // taken once, in order, before the simulation takes over again.
    void SetNextMeasurements(
        const QString& path, const QString& kind, const QList<QVector<float>>& values);
    // The instrument's memory image in place of the simulated one.
    void SetMemoryImage(const QString& path, const QByteArray& image);
    // Automatic hands: the simulated instrument does the user's part itself (presses its
    // button, slides along the ruler, ...) a short while after the program waits for it.
    void SetHands(const QString& path, bool automatic);
    // Clock milliseconds between the program starting to wait and the hands acting.
    void SetHandsDelay(unsigned long milliseconds);
    void SetKnob(const QString& path, const QString& name, const QVariant& value);
    // The calls the program made, in order, as "Function(argument, ...)".
    QStringList Calls(const QString& path) const;
    // Calls(path) reduced to the function names.
    QStringList CallNames(const QString& path) const;
    void ClearCalls(const QString& path);
    // Called on the calling thread, inside the SDK call, each time a call is recorded: a test
    // can act at a moment within a step, such as stopping the run.
    void SetCallWatcher(std::function<void(const QString& path, const QString& call)> watcher);
    // Forgets every setting and every record (for example between two test functions).
    void Reset();

    // Stand-in side.

    std::optional<QString> Option(const QString& path, const QString& key) const;
    // The injected result for the call, if any (a Once result is used up).
    std::optional<std::uint32_t> TakeResult(
        const QString& path, const QString& function, const QString& key = QString());
    std::optional<QVector<float>> TakeMeasurement(const QString& path, const QString& kind);
    std::optional<QByteArray> MemoryImage(const QString& path) const;
    bool Hands(const QString& path) const;
    unsigned long HandsDelay() const;
    QVariant Knob(const QString& path, const QString& name, const QVariant& fallback) const;
    void Record(const QString& path, const QString& call);
    // Where FireEvent delivers; set once by the stand-in.
    void SetEventSink(std::function<void(const QString& path, unsigned int event)> sink);

private:
    struct InjectedResult
    {
        std::uint32_t code;
        Repeat repeat;
        int passing;
    };
    struct Instrument
    {
        QHash<QString, QString> options;
        QHash<QString, InjectedResult> results;
        QHash<QString, QList<QVector<float>>> measurements;
        std::optional<QByteArray> memoryImage;
        bool hands = true;
        QHash<QString, QVariant> knobs;
        QStringList calls;
    };

    mutable QMutex mMutex;
    QHash<QString, Instrument> mInstruments;
    unsigned long mHandsDelay = 1500;
    std::function<void(const QString&, unsigned int)> mEventSink;
    std::function<void(const QString&, const QString&)> mCallWatcher;
};

} // namespace Korvel::Sdk::Bench
