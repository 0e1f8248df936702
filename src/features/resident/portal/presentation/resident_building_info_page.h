#pragma once

#include "features/resident/portal/domain/resident_page_arguments.h"
#include "features/resident/portal/domain/resident_portal_rules.h"
#include "shared/workspace/page_context.h"

#include <QWidget>

namespace velmora {

class TenantPageFrame;

// "Bina bilgileri": an information card per unit (the resident's standing, address, balance and
// next due date) and one with the accounts to pay to. It shows the portal's data as it stands,
// without a load line or an error of its own.
class ResidentBuildingInfoPage final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ResidentBuildingInfoPage)

public:
    using Arguments = ResidentBuildingInfoArguments;

    ResidentBuildingInfoPage(const Arguments& arguments, const PageContext& context,
                             QWidget* parent = nullptr);

    void setArguments(const Arguments& arguments);

    TenantPageFrame* frame() const { return m_frame; }

private:
    void redraw();
    QWidget* informationCard(const QString& icon, const QString& title,
                             const QList<resident_portal_rules::InformationEntry>& entries);

    Arguments m_arguments;
    TenantPageFrame* m_frame;
    QWidget* m_cards;
};

} // namespace velmora
