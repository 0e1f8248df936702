#pragma once

#include "features/resident/portal/domain/resident_page_arguments.h"
#include "features/resident/portal/domain/resident_portal_rules.h"
#include "features/resident/portal/presentation/portal_card_column.h"
#include "shared/loading/page_load.h"
#include "shared/workspace/page_context.h"

#include <QWidget>

namespace velmora {

// "Bina bilgileri": an information card per unit (the resident's standing, address, balance and
// next due date) and one with the accounts to pay to. It shows the overview of the portal's one
// load (ResidentPortal, from the page context) as it comes, never a loading or an error line:
// only the header while the first load runs, the empty overview the portal holds after a failed
// one.
class ResidentBuildingInfoPage final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ResidentBuildingInfoPage)

public:
    using Arguments = ResidentPortalLoadArguments;
    // Never empty: without units the page says so above the accounts.
    using Data = ResidentOverviewModel;

    ResidentBuildingInfoPage(const Arguments& arguments, const PageContext& context,
                             QWidget* parent = nullptr);

    // Nothing: the page follows the portal's load.
    void setArguments(const Arguments& arguments);

    const PageLoad<Data>& load() const { return m_load; }
    TenantPageFrame* frame() const { return m_view.frame(); }

private:
    void show();
    void showCards();
    QWidget* informationCard(const QString& icon, const QString& title,
                             const QList<resident_portal_rules::InformationEntry>& entries);

    PageLoad<Data> m_load;
    quint64 m_shownVersion = 0;
    PortalCardColumn m_view;
};

} // namespace velmora
