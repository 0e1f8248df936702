#pragma once

#include "features/tenant/site_operations/data/announcement_model.h"
#include "shared/widgets/glass_surface.h"

namespace velmora {

// One announcement of the management's list: the pin, title and state; category, audience,
// start, end and author; the text; and "Düzenle" with the archive button, or in the archive the
// restore button.
class AnnouncementCard final : public GlassSurface {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AnnouncementCard)

public:
    // `now` decides whether the announcement is still to come.
    AnnouncementCard(const AnnouncementModel& announcement, const QDateTime& now,
                     QWidget* parent = nullptr);

    const AnnouncementModel& announcement() const { return m_announcement; }

signals:
    void editRequested(const AnnouncementModel& announcement);
    void archiveRequested(const AnnouncementModel& announcement);
    void restoreRequested(const AnnouncementModel& announcement);

private:
    AnnouncementModel m_announcement;
};

} // namespace velmora
