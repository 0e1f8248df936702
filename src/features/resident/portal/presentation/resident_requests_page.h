#pragma once

#include "features/resident/portal/data/resident_repository.h"
#include "features/resident/portal/domain/resident_page_arguments.h"
#include "features/tenant/site_operations/data/service_request_model.h"
#include "shared/loading/page_load.h"
#include "shared/workspace/page_context.h"

#include <QList>
#include <QWidget>

namespace velmora {

class TenantPageFrame;

// "Taleplerim": the resident's service requests as the service lists them, one card each that
// opens the request and its conversation, and "Yeni talep" for one of the resident's units.
class ResidentRequestsPage final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ResidentRequestsPage)

public:
    using Arguments = ResidentRequestsArguments;
    using Requests = QList<ServiceRequestModel>;

    ResidentRequestsPage(const Arguments& arguments, const PageContext& context,
                         QWidget* parent = nullptr);

    // New units change what "Yeni talep" offers and load nothing; another company drops the
    // list and loads afresh.
    void setArguments(const Arguments& arguments);
    void reload();
    void create();
    void openDetail(const QString& id);

    const PageLoad<Requests>& load() const { return m_load; }
    TenantPageFrame* frame() const { return m_frame; }

private:
    void redraw();
    void showCards();

    Arguments m_arguments;
    PageContext m_context;
    ResidentRepository m_repository;
    PageLoad<Requests> m_load;
    quint64 m_shownVersion = 0;
    TenantPageFrame* m_frame;
    QWidget* m_cards;
};

} // namespace velmora
