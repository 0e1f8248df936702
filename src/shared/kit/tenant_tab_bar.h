#pragma once

#include "shared/widgets/glass_surface.h"

#include <QList>
#include <QStringList>

class QAbstractButton;

namespace velmora {

class SidewaysScrollRow;

// The tabs of a page on a rounded panel: the chosen tab's label and the indicator under it in
// the accent colour, the others muted. In a window too narrow for the row it scrolls sideways
// to the chosen or focused tab and hints at the tabs beyond its edges. Each tab is a button
// named "tab-<index>" for tests and assistive technology.
class TenantTabBar final : public GlassSurface {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TenantTabBar)

public:
    // `icons` holds a Material icon name per tab, or nothing for tabs of labels alone.
    explicit TenantTabBar(const QStringList& labels, const QStringList& icons = {},
                          QWidget* parent = nullptr);

    int currentIndex() const { return m_current; }
    // Chooses a tab as the program's own change: `currentChanged` is emitted only for a change.
    void setCurrentIndex(int index);
    int count() const { return int(m_tabs.size()); }
    QAbstractButton* tab(int index) const;

signals:
    // The user chose another tab.
    void currentChanged(int index);
    // The user pressed a tab, the chosen one too.
    void tabClicked(int index);

private:
    class Tab;

    SidewaysScrollRow* m_scroll;
    QList<Tab*> m_tabs;
    int m_current = 0;
};

} // namespace velmora
