/*
 * Runs the demo service inside the process and shows the declared-payments view against it over
 * real HTTP on the loopback interface. The constructor starts the service, points an ApiClient at
 * it, opens a session and only then creates the view. open() can later press a button on one of
 * the view's cards, waiting for the list if need be.
 */
#include "declared_payments_page.h"

#include "core/network/api_client.h"
#include "core/network/tenant_interceptor.h"
#include "demo/demo_routes.h"
#include "demo/demo_state.h"
#include "features/tenant/payments/presentation/declared_payments_view.h"
#include "features/tenant/payments/presentation/payment_card.h"
#include "plugins/network/qt_http_transport.h"
#include "server/dev_http_server.h"
#include "shared/widgets/mesh_background.h"
#include "shared/widgets/token_label.h"

#include <QAbstractButton>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace velmora::gallery {

namespace {

const QString kCompany = u"t-marmara"_s;

// Returns an empty string when no seeded user has this e-mail.
QString userIdOf(devservice::DemoState& state, const QString& email)
{
    for (const auto& value : state.collection(u"users"_s)) {
        if (value.toObject().value(u"email"_s).toString() == email)
            return value.toObject().value(u"id"_s).toString();
    }
    return {};
}

DeclaredPaymentRedirect sampleRedirect()
{
    auto record = std::make_shared<DeclaredPaymentRedirectInfo>();
    record->tenantId = kCompany;
    record->payerFirstName = u"Mehmet"_s;
    record->payerLastName = u"Demir"_s;
    record->unitLabel = u"Lale Bahçesi Sitesi · A Blok / 5"_s;
    // The amount is in kuruş, hundredths of a lira: 125000 is 1.250,00 lira.
    record->amount = Money::fromKurus(125000);
    record->paidAt = QDateTime(QDate(2026, 12, 11), QTime(9, 42));
    record->declaredAt = QDateTime(QDate(2026, 12, 11), QTime(10, 5));
    return record;
}

} // namespace

DeclaredPaymentsPage::DeclaredPaymentsPage(bool withRedirect, QWidget* parent)
    : QWidget(parent)
    , m_state(std::make_unique<devservice::DemoState>(
          qEnvironmentVariable("VELMORA_SEED_DIR", QStringLiteral(VELMORA_GALLERY_SEED_DIR))))
    , m_server(std::make_unique<devservice::DevHttpServer>())
{
    devservice::registerDemoRoutes(*m_server, *m_state);
    // Port 0 lets the system choose a free port, so address() is read only after this call. A
    // failure is only logged and the page is still built.
    if (m_server->listenOnLoopback(0) == 0)
        qWarning("gallery: the stand-in service could not listen");
    m_client = std::make_unique<ApiClient>(QUrl(m_server->address().toString() + u"/api/v1"),
                                           std::make_shared<QtHttpTransport>());
    m_client->addInterceptor(
        std::make_shared<TenantInterceptor>(TenantScope(m_previewed, m_active)));
    // The company and the access token are set before the view is created, so its requests find
    // both in place.
    m_active.set(kCompany);
    QString refresh;
    // The session is opened directly on the demo state, with no login request; the refresh token
    // is not used here.
    m_client->setAccessToken(
        m_state->openSession(userIdOf(*m_state, u"yonetim@velmora.test"_s), &refresh));

    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    auto* page = new QWidget;
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(32, 28, 32, 32);
    column->setSpacing(16);
    column->addWidget(new TokenLabel(u"Bildirilen ödemeler"_s, TokenLabel::Role::Primary, 28,
                                     QFont::Black, page));
    m_view = new DeclaredPaymentsView(
        {{m_client.get(), kCompany}, withRedirect ? sampleRedirect() : DeclaredPaymentRedirect()},
        m_pdfViews, systemClock(), page);
    column->addWidget(m_view);
    column->addStretch(1);

    auto* scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->viewport()->setAutoFillBackground(false);
    scroll->setWidget(page);
    // QScrollArea::setWidget switches the widget's background filling on, so this must follow it
    // or the page would cover the mesh background.
    page->setAutoFillBackground(false);
    root->addWidget(new MeshBackground(scroll, this));
}

// Members are destroyed before QWidget deletes its children, so without this the view would
// outlive m_client, m_server and m_state. Deleting it here also takes it off its parent, so it is
// not deleted twice.
DeclaredPaymentsPage::~DeclaredPaymentsPage()
{
    // The view and its requests go before the client and the service they use.
    delete m_view;
}

void DeclaredPaymentsPage::open(const QString& what)
{
    static const QHash<QString, QString> buttons{
        {u"detail"_s, u"showDetail"_s},        {u"receipt"_s, u"viewReceipt"_s},
        {u"approve"_s, u"approvePayment"_s},   {u"reject"_s, u"rejectPayment"_s},
        {u"accept"_s, u"acceptEditRequest"_s}, {u"refuse"_s, u"refuseEditRequest"_s}};
    const QString name = buttons.value(what);
    if (name.isEmpty())
        return;
    // Tries again every 200 ms until the list is there. The timer is tied to this page, so
    // destroying the page ends the retries.
    if (m_view->load().isLoading() || !m_view->load().hasLoaded()) {
        QTimer::singleShot(200, this, [this, what] { open(what); });
        return;
    }
    for (PaymentCard* card : m_view->cards()) {
        auto* button = card->findChild<QAbstractButton*>(name);
        // isVisibleTo(card) asks whether the button would show once its card does, so this also
        // works while the page itself is hidden. Cards that hide the button are passed over, and
        // if none offers it nothing happens.
        if (button && button->isVisibleTo(card)) {
            button->click();
            return;
        }
    }
}

} // namespace velmora::gallery

#include "moc_declared_payments_page.cpp"
