/*
 * Fills the bar with one button per entry that MobileNavigation derived from the offered
 * destinations, then a last button for the menu. Clicks leave as signals and do not move the mark;
 * the mark changes only through setSelectedIndex. Both paths rely on m_entries being in bar order,
 * so that a position addresses its button.
 */
#include "shared/workspace/mobile_navigation_bar.h"

#include "shared/workspace/bottom_bar_entry.h"

#include <QHBoxLayout>

using namespace Qt::StringLiterals;

namespace velmora {

MobileNavigationBar::MobileNavigationBar(const QList<AppNavItem>& items,
                                         const QList<int>& mobileIndices, QWidget* parent)
    : GlassSurface(0, 22, parent)
    , m_navigation(items, mobileIndices)
{
    setObjectName(u"mobileNavigationBar"_s);
    setFixedHeight(kHeight);
    auto* row = new QHBoxLayout();
    row->setContentsMargins(4, 4, 4, 4);
    row->setSpacing(0);
    // The cast is unchecked: it holds only while GlassSurface installs a QVBoxLayout as its
    // layout.
    static_cast<QVBoxLayout*>(layout())->addLayout(row);
    const auto& entries = m_navigation.entries();
    for (qsizetype position = 0; position < entries.size(); ++position) {
        const auto& entry = entries.at(position);
        auto* button = new BottomBarEntry(entry.label, entry.icon, this);
        button->setObjectName(u"bottomBarEntry-"_s + QString::number(position));
        button->setToolTip(items.at(entry.index).label);
        // The signal carries the index into items, not the bar position: the button at position 1
        // may stand for destination 3.
        const int index = entry.index;
        connect(button, &BottomBarEntry::clicked, this,
                [this, index] { emit destinationPicked(index); });
        row->addWidget(button, 1);
        m_entries.append(button);
    }
    auto* more = new BottomBarEntry(MobileNavigation::kMoreLabel.toString(),
                                    MobileNavigation::kMoreIcon.toString(), this);
    more->setObjectName(u"bottomBarMore"_s);
    connect(more, &BottomBarEntry::clicked, this, &MobileNavigationBar::moreRequested);
    row->addWidget(more, 1);
    m_entries.append(more);
}

void MobileNavigationBar::setSelectedIndex(int index)
{
    // With four offered destinations, position 4 matches the last button.
    m_marked = m_navigation.barPosition(index);
    for (qsizetype position = 0; position < m_entries.size(); ++position)
        m_entries.at(position)->setMarked(position == m_marked);
}

} // namespace velmora

#include "moc_mobile_navigation_bar.cpp"
