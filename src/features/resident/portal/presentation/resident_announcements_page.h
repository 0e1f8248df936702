#pragma once

#include "features/resident/portal/domain/resident_page_arguments.h"
#include "features/resident/portal/presentation/portal_card_column.h"
#include "shared/loading/page_load.h"
#include "shared/workspace/page_context.h"

#include <QList>
#include <QWidget>

namespace velmora {

// "Duyurular": the announcements the portal's one load read for the resident (ResidentPortal,
// from the page context), one card each in the service's order, with their category as a chip.
class ResidentAnnouncementsPage final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ResidentAnnouncementsPage)

public:
    using Arguments = ResidentPortalLoadArguments;
    using Data = QList<AnnouncementModel>;

    ResidentAnnouncementsPage(const Arguments& arguments, const PageContext& context,
                              QWidget* parent = nullptr);

    // Nothing: the page follows the portal's load.
    void setArguments(const Arguments& arguments);

    const PageLoad<Data>& load() const { return m_load; }
    TenantPageFrame* frame() const { return m_view.frame(); }

private:
    void show();
    void showCards();
    QWidget* card(const AnnouncementModel& announcement);

    PageLoad<Data> m_load;
    quint64 m_shownVersion = 0;
    PortalCardColumn m_view;
};

} // namespace velmora
