/*
 * Turns numbers into display text of bounded length: a figure past its cap becomes the cap with a
 * plus sign, so an outsized or non-finite value cannot stretch the text.
 */
#include "shared/format/shown_figure.h"

#include <algorithm>
#include <cmath>
#include <QLocale>

using namespace Qt::StringLiterals;

namespace velmora {

QString shownFigure(double value, double largest, int decimals)
{
    // NaN compares false with both > and <, so it needs its own test here, and it then takes the
    // positive cap.
    if (std::isnan(value) || std::abs(value) > largest)
        return QString::number(value < 0 ? -largest : largest, 'f', decimals) + u'+';
    return QString::number(value, 'f', decimals);
}

QString shownCount(qint64 value, Grouping grouping)
{
    const qint64 shown = std::clamp(value, -kLargestShownCount, kLargestShownCount);
    const QString digits = grouping == Grouping::Thousands
                               ? QLocale(QLocale::Turkish, QLocale::Turkey).toString(shown)
                               : QString::number(shown);
    return shown == value ? digits : digits + u'+';
}

QString shownFigureAsItCame(double value, int decimals)
{
    const auto largest = double(kLargestShownCount);
    if (std::isnan(value) || std::abs(value) > largest)
        return (value < 0 ? u"-"_s : QString()) + QString::number(kLargestShownCount) + u'+';
    QString text = QString::number(value, 'f', decimals);
    // Only text with a point is trimmed, or "100" would become "1". With two decimals -0.001 goes
    // "-0.00", "-0.", "-0" and ends as "0".
    if (text.contains(u'.')) {
        while (text.endsWith(u'0'))
            text.chop(1);
        if (text.endsWith(u'.'))
            text.chop(1);
    }
    // A figure that rounds to nothing is no negative one.
    return text == u"-0" ? u"0"_s : text;
}

} // namespace velmora
