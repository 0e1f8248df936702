#pragma once

#include "features/resident/portal/domain/resident_page_arguments.h"
#include "features/resident/portal/presentation/portal_card_column.h"
#include "shared/loading/page_load.h"
#include "shared/workspace/page_context.h"

#include <QWidget>

namespace velmora {

class ResidentBalanceCard;

// "Genel bakış": the greeting, the resident's balance over all units, a panel per unit when there
// are several, shortcuts to the other pages with their counts and the latest announcements. It
// shows the portal's one load (ResidentPortal, from the page context), whose refresh it asks for:
// after a failed first load the empty overview the portal holds, its empty state included, under
// the error line.
class ResidentOverviewPage final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ResidentOverviewPage)

public:
    using Arguments = ResidentPortalLoadArguments;

    // The overview as the portal stored it; empty without units.
    struct Data {
        ResidentOverviewModel overview;

        bool isEmpty() const { return overview.units.isEmpty(); }
    };

    ResidentOverviewPage(const Arguments& arguments, const PageContext& context,
                         QWidget* parent = nullptr);

    // Nothing: the page follows the portal's load.
    void setArguments(const Arguments& arguments);

    const PageLoad<Data>& load() const { return m_load; }
    TenantPageFrame* frame() const { return m_view.frame(); }
    // None without units.
    ResidentBalanceCard* balanceCard() const { return m_balance; }

private:
    void show();
    void showOverview();
    QWidget* unitPanel(const ResidentUnitModel& unit);
    QWidget* announcementsPanel();

    PageContext m_context;
    PageLoad<Data> m_load;
    quint64 m_shownVersion = 0;
    PortalCardColumn m_view;
    ResidentBalanceCard* m_balance = nullptr;
};

} // namespace velmora
