#pragma once

#include "core/state/tenant_id_state.h"
#include "plugins/pdf/qt_pdf_view_factory.h"

#include <memory>
#include <QWidget>

namespace devservice {
class DemoState;
class DevHttpServer;
} // namespace devservice

namespace velmora {
class ApiClient;
class DeclaredPaymentsView;
} // namespace velmora

namespace velmora::gallery {

// The declared-payment review as the finance centre will hold it, live: the stand-in service
// runs inside the gallery with its demo data, signed in as the demo owner for Marmara Yönetim,
// so every filter, file, dialog and decision works. The finance centre's page embeds the same
// view.
class DeclaredPaymentsPage final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DeclaredPaymentsPage)

public:
    // `withRedirect` shows the record of a declaration just made above the list.
    explicit DeclaredPaymentsPage(bool withRedirect, QWidget* parent = nullptr);
    ~DeclaredPaymentsPage() override;

    // Once the list has loaded, presses `what` on the first card that has it: "detail",
    // "receipt", "approve", "reject", "accept" or "refuse".
    void open(const QString& what);

private:
    std::unique_ptr<devservice::DemoState> m_state;
    std::unique_ptr<devservice::DevHttpServer> m_server;
    TenantIdState m_previewed;
    TenantIdState m_active;
    std::unique_ptr<ApiClient> m_client;
    QtPdfViewFactory m_pdfViews;
    DeclaredPaymentsView* m_view = nullptr;
};

} // namespace velmora::gallery
