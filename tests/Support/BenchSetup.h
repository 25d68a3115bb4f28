/*
 * Builds small deferred actions that a test table can store and a test applies later, once it has
 * a bench control and an instrument path. Each builder captures its settings and touches no
 * instrument until the returned function is called.
 */
#pragma once

#include "Sdk/Bench/BenchControl.h"

#include <QMetaType>
#include <QString>
#include <QVariant>

#include <cstdint>
#include <functional>

namespace QuillonTest {

// What a table-driven test does to a simulated instrument at a path before its run, built from
// the control interface's settings.
using BenchSetup = std::function<void(Korvel::Sdk::Bench::BenchControl&, const QString&)>;

inline BenchSetup NoSetup()
{
    return [](Korvel::Sdk::Bench::BenchControl&, const QString&) {};
}

inline BenchSetup Result(const char* call, std::uint32_t code,
    Korvel::Sdk::Bench::Repeat repeat = Korvel::Sdk::Bench::Repeat::Once)
{
    // The call name is captured as a bare pointer, so it must outlive the setup, as a string
    // literal does.
    return [call, code, repeat](Korvel::Sdk::Bench::BenchControl& control, const QString& path) {
        control.SetResult(path, call, code, repeat);
    };
}

inline BenchSetup Option(const char* key, const QString& value)
{
    return [key, value](Korvel::Sdk::Bench::BenchControl& control, const QString& path) {
        control.SetOption(path, key, value);
    };
}

inline BenchSetup Knob(const char* name, const QVariant& value)
{
    return [name, value](Korvel::Sdk::Bench::BenchControl& control, const QString& path) {
        control.SetKnob(path, name, value);
    };
}

// Applies first before second; nesting Both chains more than two.
inline BenchSetup Both(BenchSetup first, BenchSetup second)
{
    return [first, second](Korvel::Sdk::Bench::BenchControl& control, const QString& path) {
        first(control, path);
        second(control, path);
    };
}

} // namespace QuillonTest

// Lets QVariant, and so a QtTest data column, hold a setup.
Q_DECLARE_METATYPE(QuillonTest::BenchSetup)
