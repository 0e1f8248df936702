#pragma once

#include "shared/navigation/app_nav_item.h"

#include <QList>
#include <QString>

namespace velmora {

// The bottom bar of a narrow window: a few chosen destinations and a last "Daha fazla" entry that
// opens the full menu.
class MobileNavigation final {
public:
    static constexpr QStringView kMoreLabel = u"Daha fazla";
    static constexpr QStringView kMoreIcon = u"grid_view";
    static constexpr int kMaxEntries = 4;

    struct Entry {
        int index;     // the destination
        QString label; // the short label
        QString icon;
    };

    // Keeps the requested indices that name a destination, without repeats, in the given order,
    // at most the first four.
    MobileNavigation(const QList<AppNavItem>& items, const QList<int>& requestedIndices);

    const QList<Entry>& entries() const { return m_entries; }
    QList<int> indices() const;
    // The bar position to mark for the shown destination; entries().size() (the "Daha fazla"
    // entry) when it is not on the bar.
    int barPosition(int selectedIndex) const;

    // " & " becomes " "; a result longer than 13 characters is cut to its first 12, without
    // trailing blanks, followed by "…".
    static QString shortLabel(const QString& label);

private:
    QList<Entry> m_entries;
};

} // namespace velmora
