#pragma once

#include "features/resident/portal/domain/portal_load_follower.h"
#include "features/resident/portal/domain/resident_portal.h"
#include "shared/kit/tenant_page_frame.h"
#include "shared/loading/page_load.h"

#include <QPointer>
#include <QString>

class QVBoxLayout;
class QWidget;

namespace velmora {

class PageContext;

// The frame of a resident page that shows the portal's one load (ResidentPortal, from the page
// context): the kit's frame filling the page, its refresh button and F5 (which stands in for
// pulling the list down) reloading the portal, and one column of cards as its content, refilled
// for each load's data.
class PortalCardColumn {
public:
    // `header` without its refresh: the portal's, taken while the portal loads.
    PortalCardColumn(QWidget* page, const PageContext& context, TenantPageHeaderConfig header,
                     const QString& columnName, int spacing);

    TenantPageFrame* frame() const { return m_frame; }
    // What the cards are made in.
    QWidget* cards() const { return m_cards; }
    // The column with nothing in it, for the page to fill.
    QVBoxLayout* emptiedColumn();

    // Has the page's `load` follow the portal's (followPortalLoad); nothing without a portal.
    template <typename T, typename Shown> void follow(PageLoad<T>& load, Shown shown)
    {
        if (m_portal)
            followPortalLoad(load, m_page, *m_portal, shown);
    }

private:
    QPointer<ResidentPortal> m_portal;
    QWidget* m_page;
    TenantPageFrame* m_frame;
    QWidget* m_cards;
};

} // namespace velmora
