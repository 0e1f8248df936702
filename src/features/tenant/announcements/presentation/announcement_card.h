#pragma once

#include "features/tenant/site_operations/data/announcement_model.h"
#include "shared/widgets/glass_surface.h"

namespace velmora {

// One announcement of the management's list: the pin, title and state; category, audience,
// start, end and author; the text in three lines; and "Düzenle" with the archive button, or in
// the archive the restore button. Every card is equally high at a width: its texts are cut to
// their lines with an ellipsis (screen readers read them whole).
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
