/*
 * Joins title and date, then replaces unsuitable characters: the title "A/1 b" gives a name
 * starting with "A_1_b_".
 */
#include "Gui/LogFileName.h"

QString LogFileName::Default(const QString& xTitle, const QDate& xDate)
{
    QString name = xTitle + QStringLiteral("_%1.log").arg(xDate.toString(Qt::ISODate));
    for (QChar& c : name) {
        if (!c.isLetterOrNumber() && c != QLatin1Char('-') && c != QLatin1Char('_')
            && c != QLatin1Char('.'))
            c = QLatin1Char('_');
    }
    return name;
}
