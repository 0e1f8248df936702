/*
 * Chooses the bar's entries once, in the constructor, and answers later queries from that list.
 * Each entry keeps its index into the full item list, so indices() and barPosition() can translate
 * between bar positions and destinations.
 */
#include "shared/navigation/mobile_navigation.h"

using namespace Qt::StringLiterals;

namespace velmora {

namespace {
constexpr qsizetype kShortLabelLimit = 13;
constexpr qsizetype kShortLabelKeep = 12;
} // namespace

MobileNavigation::MobileNavigation(const QList<AppNavItem>& items,
                                   const QList<int>& requestedIndices)
{
    QList<int> kept;
    for (const int index : requestedIndices) {
        // Counts accepted entries only, so a rejected index uses no slot: with 6 items, {9, 2, 2,
        // 0} yields 2 and 0.
        if (kept.size() == kMaxEntries)
            break;
        if (index < 0 || index >= items.size() || kept.contains(index))
            continue;
        kept.append(index);
        const AppNavItem& item = items.at(index);
        m_entries.append({index, shortLabel(item.label), item.icon});
    }
}

QList<int> MobileNavigation::indices() const
{
    QList<int> result;
    result.reserve(m_entries.size());
    for (const Entry& entry : m_entries)
        result.append(entry.index);
    return result;
}

int MobileNavigation::barPosition(int selectedIndex) const
{
    for (qsizetype position = 0; position < m_entries.size(); ++position) {
        if (m_entries.at(position).index == selectedIndex)
            return static_cast<int>(position);
    }
    return static_cast<int>(m_entries.size());
}

QString MobileNavigation::shortLabel(const QString& label)
{
    QString text = label;
    // Shortened before the length test, so "Aidat & Borçlar" (15 characters) becomes "Aidat
    // Borçlar" (13) and escapes the cut.
    text.replace(u" & "_s, u" "_s);
    if (text.size() <= kShortLabelLimit)
        return text;
    QString cut = text.left(kShortLabelKeep);
    while (!cut.isEmpty() && cut.back().isSpace())
        cut.chop(1);
    return cut + u'…';
}

} // namespace velmora
