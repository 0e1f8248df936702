#include "shared/format/shown_figure.h"

#include <algorithm>
#include <cmath>
#include <QLocale>

namespace velmora {

QString shownFigure(double value, double largest, int decimals)
{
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

} // namespace velmora
