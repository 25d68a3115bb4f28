/*
 * Wraps the program's body: one that returns keeps its own status, one that throws ends in a
 * printed line and a fixed status.
 */
#include "Core/CrashGuard.h"

#include <QString>
#include <cstdio>
#include <exception>

namespace {
constexpr int kCrashExitStatus = 1;
const char kProgramName[] = "Quillon";
} // namespace

int RunGuarded(const std::function<int()>& xBody)
{
    try {
        return xBody();
    } catch (const std::exception& e) {
        // The two-argument arg() fills both places in one pass, so a "%1" inside the exception's
        // text stays as it is.
        const QString line
            = QStringLiteral("Sorry, '%1' crashed with an exception: %2")
                  .arg(QLatin1String(kProgramName), QString::fromLocal8Bit(e.what()));
        std::printf("%s\n", line.toLocal8Bit().constData());
    } catch (...) {
        std::printf("Sorry, '%s' crashed with an unknown exception\n", kProgramName);
    }
    std::fflush(stdout);
    return kCrashExitStatus;
}
