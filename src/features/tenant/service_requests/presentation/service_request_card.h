#pragma once

#include "features/tenant/site_operations/data/service_request_model.h"
#include "shared/widgets/tappable_surface.h"

namespace velmora {

// One request in the page's list: title with priority and status chips, reference, category and
// where it comes from, the description in two lines and the reporter's line with the message
// count and the last activity. A click (or Enter, Space) opens the request. Every card is equally
// high at a width: its lines are cut with an ellipsis (screen readers read them whole).
class ServiceRequestCard final : public TappableSurface {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ServiceRequestCard)

public:
    explicit ServiceRequestCard(const ServiceRequestModel& request, QWidget* parent = nullptr);

    const QString& requestId() const { return m_id; }
    // "Oluşturan: " with the reporter, and " · " with the contact when there is one.
    static QString reporterLine(const ServiceRequestModel& request);

signals:
    void openRequested(const QString& id);

private:
    QString m_id;
};

} // namespace velmora
