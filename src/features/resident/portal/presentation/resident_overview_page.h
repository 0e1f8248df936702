#pragma once

#include "features/resident/portal/domain/resident_page_arguments.h"
#include "shared/workspace/page_context.h"

#include <QWidget>

namespace velmora {

class ResidentBalanceCard;
class TenantPageFrame;

// "Genel bakış": the greeting, the resident's balance over all units, a panel per unit when there
// are several, shortcuts to the other pages with their counts and the latest announcements. It
// shows the portal's own load and holds no state of its own.
class ResidentOverviewPage final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ResidentOverviewPage)

public:
    using Arguments = ResidentOverviewArguments;

    ResidentOverviewPage(const Arguments& arguments, const PageContext& context,
                         QWidget* parent = nullptr);

    void setArguments(const Arguments& arguments);

    TenantPageFrame* frame() const { return m_frame; }
    // None without units.
    ResidentBalanceCard* balanceCard() const { return m_balance; }

private:
    void redraw();
    void reloadPortal();
    QWidget* unitPanel(const ResidentUnitModel& unit);
    QWidget* announcementsPanel();

    Arguments m_arguments;
    PageContext m_context;
    TenantPageFrame* m_frame;
    QWidget* m_content;
    ResidentBalanceCard* m_balance = nullptr;
};

} // namespace velmora
