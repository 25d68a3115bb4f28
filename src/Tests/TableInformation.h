#pragma once

#include <QCoreApplication>
#include <QString>

#include <functional>
#include <vector>

class SingleTest;

// What the information tests of both scanning tables (Travo, Travo3) read of the table and how
// they show it: the table's identity and counters in run order, and its internal parameters.
class TableInformation
{
    Q_DECLARE_TR_FUNCTIONS(TableInformation)

public:
    static constexpr unsigned int cSerialNumber = 44402;

    // The information options in run order, the serial number first.
    static const std::vector<unsigned int>& InfoIds();
    // The step title of an information option, translated and in English; empty for the serial
    // number (its title names the family's table) and for any other number.
    static QString TitleUser(unsigned int id);
    static QString Title(unsigned int id);

    struct Shown
    {
        QString user;
        QString developer;
    };
    // The option's text as the user and the developer see it: the last white transfer as a
    // local date and time, the firmware as major.minor; "unknown" to the user where the text is
    // no number.
    static Shown Show(unsigned int id, const QString& value);

    // The table's option with that number, as the family's SDK reads it.
    using Reader = std::function<QString(unsigned int id)>;
    // The step of one information option: its title, the value as shown; the serial number
    // also becomes the suite's. Writes no verdict and passes.
    static bool InfoStep(SingleTest& test, unsigned int id, const QString& titleUser,
        const QString& title, const Reader& read);
    // The step that lists the internal parameters for the developer; passes.
    static bool InternalParameters(SingleTest& test, const Reader& read);
};
