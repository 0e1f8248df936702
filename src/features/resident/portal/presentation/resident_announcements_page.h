#pragma once

#include "features/resident/portal/domain/resident_page_arguments.h"
#include "shared/workspace/page_context.h"

#include <QWidget>

namespace velmora {

class TenantPageFrame;

// "Duyurular": the announcements the portal loaded for the resident, one card each in the
// service's order, with their category as a chip.
class ResidentAnnouncementsPage final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ResidentAnnouncementsPage)

public:
    using Arguments = ResidentAnnouncementsArguments;

    ResidentAnnouncementsPage(const Arguments& arguments, const PageContext& context,
                              QWidget* parent = nullptr);

    void setArguments(const Arguments& arguments);

    TenantPageFrame* frame() const { return m_frame; }

private:
    void redraw();
    QWidget* card(const AnnouncementModel& announcement);

    Arguments m_arguments;
    TenantPageFrame* m_frame;
    QWidget* m_cards;
};

} // namespace velmora
