#pragma once

#include "features/tenant/site_operations/data/service_request_model.h"
#include "shared/widgets/tappable_surface.h"

namespace velmora {

// One of the resident's requests: the title with its status, the reference, category and day,
// the description in two lines and the management's note when there is one. A click (or Enter,
// Space) opens the request.
class ResidentRequestCard final : public TappableSurface {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ResidentRequestCard)

public:
    explicit ResidentRequestCard(const ServiceRequestModel& request, QWidget* parent = nullptr);

    const QString& requestId() const { return m_id; }

signals:
    void openRequested(const QString& id);

private:
    QString m_id;
};

} // namespace velmora
