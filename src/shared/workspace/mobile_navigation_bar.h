#pragma once

#include "shared/navigation/mobile_navigation.h"
#include "shared/widgets/glass_surface.h"

#include <QList>

namespace velmora {

class BottomBarEntry;

// The bottom bar of a narrow window (66 high, radius 22): one entry per offered destination with
// its short label, then "Daha fazla", which opens the menu sheet. It marks the shown destination,
// or "Daha fazla" when that one is not offered.
class MobileNavigationBar final : public GlassSurface {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MobileNavigationBar)

public:
    static constexpr int kHeight = 66;

    MobileNavigationBar(const QList<AppNavItem>& items, const QList<int>& mobileIndices,
                        QWidget* parent = nullptr);

    const MobileNavigation& navigation() const { return m_navigation; }
    void setSelectedIndex(int index);
    // The marked entry: a position among the offered destinations, or their count for
    // "Daha fazla".
    int markedPosition() const { return m_marked; }
    // The entries in bar order, "Daha fazla" last.
    const QList<BottomBarEntry*>& entries() const { return m_entries; }

signals:
    void destinationPicked(int index);
    void moreRequested();

private:
    MobileNavigation m_navigation;
    QList<BottomBarEntry*> m_entries;
    int m_marked = -1;
};

} // namespace velmora
