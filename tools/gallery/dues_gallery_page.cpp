/*
 * Hosts the dues page with a bar of dropdowns that choose property, block and unit, and buttons
 * that open the dialogs for the chosen unit. It talks to a given service or, without one, to a
 * demo service started in the process. Control runs from signIn() to loadCompany(), which fills
 * the lists and selects the first property; propertyChosen() then refills the blocks and units and
 * shows the history. The dialogs and the history page report changes back, upon which the balances
 * are fetched again. Finally openRequested() carries out the action named at construction.
 */
#include "dues_gallery_page.h"

#include "core/async/futures.h"
#include "core/async/guarded.h"
#include "core/network/api_client.h"
#include "core/network/tenant_interceptor.h"
#include "core/state/tenant_id_state.h"
#include "core/time/system_timer_factory.h"
#include "demo/demo_routes.h"
#include "demo/demo_state.h"
#include "features/tenant/dues/data/dues_repository.h"
#include "features/tenant/dues/presentation/charge_basis_card.h"
#include "features/tenant/dues/presentation/charge_run_form.h"
#include "features/tenant/dues/presentation/collection_form.h"
#include "features/tenant/dues/presentation/dues_page.h"
#include "features/tenant/dues/presentation/unit_statement_dialog.h"
#include "features/tenant/register/data/property_repository.h"
#include "features/tenant/site_operations/data/operations_repository.h"
#include "plugins/network/qt_http_transport.h"
#include "server/dev_http_server.h"
#include "shared/errors/tenant_api_message.h"
#include "shared/kit/tenant_table.h"
#include "shared/widgets/action_button.h"
#include "shared/widgets/app_dropdown_form_field.h"
#include "shared/widgets/app_text_field.h"
#include "shared/widgets/glass_surface.h"
#include "shared/widgets/mesh_background.h"
#include "shared/widgets/snack_bar.h"
#include "shared/widgets/token_label.h"
#include "shared/widgets/wrap_layout.h"
#include "shared/workspace/page_context.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace velmora::gallery {

namespace {
const QString kEmail = u"yonetim@velmora.test"_s;
const QString kPassword = u"Velmora.2026"_s;
} // namespace

DuesGalleryPage::DuesGalleryPage(const QString& serviceUrl, const QString& open, QWidget* parent)
    : QWidget(parent)
    , m_previewed(std::make_unique<TenantIdState>())
    , m_active(std::make_unique<TenantIdState>())
    , m_open(open)
{
    setObjectName(u"duesGalleryPage"_s);
    QUrl base(serviceUrl);
    // Without an address the demo service is started here and base becomes its address. The system
    // picks the port (0), so the address is read after listening.
    if (serviceUrl.isEmpty()) {
        m_demoState = std::make_unique<devservice::DemoState>(
            qEnvironmentVariable("VELMORA_SEED_DIR", QStringLiteral(VELMORA_GALLERY_SEED_DIR)));
        m_demoServer = std::make_unique<devservice::DevHttpServer>();
        devservice::registerDemoRoutes(*m_demoServer, *m_demoState);
        if (m_demoServer->listenOnLoopback(0) == 0)
            qWarning("gallery: the demo service cannot listen");
        base = QUrl(m_demoServer->address().toString());
    }
    m_client = std::make_unique<ApiClient>(QUrl(base.toString() + u"/api/v1"_s),
                                           std::make_shared<QtHttpTransport>());
    // The interceptor is built on m_previewed and m_active, and loadCompany() sets m_active once
    // the company is known.
    m_client->addInterceptor(
        std::make_shared<TenantInterceptor>(TenantScope(*m_previewed, *m_active)));

    auto* page = new QWidget;
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(24, 20, 24, 12);
    column->setSpacing(12);
    auto* bar = new GlassSurface(14, 18);
    auto* controls = new QWidget;
    auto* row = new WrapLayout(10, Qt::AlignLeft, controls);
    m_property = new AppDropdownFormField(u"Yapı"_s);
    m_property->setObjectName(u"galleryProperty"_s);
    m_block = new AppDropdownFormField(u"Blok"_s);
    m_block->setObjectName(u"galleryBlock"_s);
    m_unit = new AppDropdownFormField(u"Daire"_s);
    m_unit->setObjectName(u"galleryUnit"_s);
    for (AppDropdownFormField* field : {m_property, m_block, m_unit}) {
        field->setMinimumWidth(220);
        row->addWidget(field);
    }
    // Captures the local row by reference, which is fine because the helper is only called inside
    // this constructor.
    const auto button = [&](const QString& label, const QString& icon, auto action) {
        auto* b = new ActionButton(label, std::move(action));
        b->setIconName(icon);
        row->addWidget(b);
    };
    button(u"Hesap özeti"_s, u"receipt_long"_s, [this] { openStatement(); });
    button(u"Tahsilat kaydet"_s, u"payments"_s, [this] { openCollection(); });
    button(u"Daireyi borçlandır"_s, u"playlist_add"_s, [this] { openUnitCharge(); });
    bar->setContent(controls);
    column->addWidget(bar);
    m_status = new TokenLabel(u"Oturum açılıyor…"_s, TokenLabel::Role::Muted, 13);
    column->addWidget(m_status);
    m_historyHolder = new QWidget;
    auto* holder = new QVBoxLayout(m_historyHolder);
    holder->setContentsMargins(0, 0, 0, 0);
    // The stretch of 1 gives the history the height that the bar and the status line leave over.
    column->addWidget(m_historyHolder, 1);

    connect(m_property, &AppDropdownFormField::valueChosen, this, &DuesGalleryPage::propertyChosen);
    // A change of block keeps the block list, so only the units and the history follow. A change
    // of property goes through propertyChosen(), which refills the blocks as well.
    connect(m_block, &AppDropdownFormField::valueChosen, this, [this] {
        fillUnits();
        showHistory();
    });

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new MeshBackground(page));
    signIn();
}

// Members are destroyed before QWidget deletes its children. Without this the history page would
// still exist after the client, timers and page context it was given are gone.
DuesGalleryPage::~DuesGalleryPage()
{
    // The pages and dialogs go before the client they hold.
    delete m_historyHolder;
}

// Logs in, lists the companies and loads the first one. The requests are nested because the second
// needs the token from the first; an error in either ends the chain and is shown in the status
// line.
void DuesGalleryPage::signIn()
{
    whenDone(
        m_client->post(u"/auth/login"_s,
                       QJsonObject{{u"email"_s, kEmail}, {u"password"_s, kPassword}}),
        this,
        [this](const ApiResponse& response) {
            // Must come before listTenants, whose request goes out through the same client.
            m_client->setAccessToken(response.object().value(u"access_token").toString());
            whenDone(
                PropertyRepository::listTenants(*m_client, false), this,
                [this](const QList<TenantOption>& companies) {
                    if (companies.isEmpty()) {
                        m_status->setText(u"Firma yok."_s);
                        return;
                    }
                    m_status->setText(kEmail + u" · "_s + companies.first().name);
                    loadCompany(companies.first().id);
                },
                [this](const std::exception_ptr& error) {
                    m_status->setText(tenantApiMessage(error));
                });
        },
        [this](const std::exception_ptr& error) { m_status->setText(tenantApiMessage(error)); });
}

// Fetches properties, balances and cash accounts for one company, then fills the dropdowns from
// them.
void DuesGalleryPage::loadCompany(const QString& company)
{
    m_company = company;
    // Set before the repositories below send anything, so their requests are made with this
    // company active.
    m_active->set(company);
    PropertyRepository properties({m_client.get(), company});
    DuesRepository dues({m_client.get(), company});
    OperationsRepository operations({m_client.get(), company});
    // The three results arrive together as one tuple in the order of the calls. The dropdowns are
    // therefore filled only when the properties and their balances are both there, and one error
    // handler serves all three.
    whenDone(
        joinAll(properties.listProperties(), dues.listBalances(false),
                operations.cashbookSummary()),
        this,
        [this](const std::tuple<QList<ManagedPropertyModel>, QList<UnitBalanceModel>,
                                CashbookSummaryModel>& loaded) {
            m_properties = std::get<0>(loaded);
            m_balances = std::get<1>(loaded);
            m_cashAccounts = std::get<2>(loaded).accounts;
            m_property->clear();
            for (const ManagedPropertyModel& property : std::as_const(m_properties))
                m_property->addOption(property.name, property.id);
            // With no properties nothing is selected and no history page is created, a case
            // openRequested() has to allow for.
            if (!m_properties.isEmpty()) {
                m_property->setCurrentIndex(0);
                propertyChosen();
            }
            // The action asked for at construction starts 600 ms after the lists have arrived, and
            // is dropped if the page is destroyed first.
            QTimer::singleShot(600, this, [this] { openRequested(); });
        },
        [this](const std::exception_ptr& error) { m_status->setText(tenantApiMessage(error)); });
}

// Rebuilds what depends on the property, in order: blocks first, because fillUnits() and
// showHistory() both read the block dropdown.
void DuesGalleryPage::propertyChosen()
{
    m_block->clear();
    if (const auto property = chosenProperty()) {
        // The first option has an empty id, which fillUnits() and showHistory() take as "no block
        // filter".
        m_block->addOption(u"Tüm yapı"_s, QString());
        for (const PropertyBlockModel& block : property->blocks)
            m_block->addOption(block.name, block.id);
        m_block->setCurrentIndex(0);
    }
    fillUnits();
    showHistory();
}

// Looks the selected id up in the loaded list and returns a copy; the result is empty when nothing
// is selected or the id is not in the list.
std::optional<ManagedPropertyModel> DuesGalleryPage::chosenProperty() const
{
    const auto id = m_property->value<QString>();
    for (const ManagedPropertyModel& property : m_properties) {
        if (id && property.id == *id)
            return property;
    }
    return std::nullopt;
}

// Returns a copy, so a caller keeps its unit even if loadCompanyBalances() replaces m_balances
// meanwhile.
std::optional<UnitBalanceModel> DuesGalleryPage::chosenUnit() const
{
    const auto id = m_unit->value<QString>();
    for (const UnitBalanceModel& balance : m_balances) {
        if (id && balance.unitId == *id)
            return balance;
    }
    return std::nullopt;
}

// Lists the units of the chosen property, narrowed to the chosen block if there is one. A unit
// with an empty block id therefore appears only under the whole-property option. Without a
// property the list stays empty.
void DuesGalleryPage::fillUnits()
{
    const auto property = chosenProperty();
    const QString block = m_block->value<QString>().value_or(QString());
    m_unit->clear();
    for (const UnitBalanceModel& balance : std::as_const(m_balances)) {
        if (property && balance.propertyId == property->id
            && (block.isEmpty() || balance.blockId == block)) {
            m_unit->addOption(balance.blockName + u" · Daire "_s + balance.unitNumber + u" · "_s
                                  + balance.balance.toDisplayText(),
                              balance.unitId);
        }
    }
    // Selects the first unit, or nothing (-1) when the list is empty; chosenUnit() then returns
    // nothing and the buttons do nothing.
    m_unit->setCurrentIndex(m_unit->count() > 0 ? 0 : -1);
}

// Points the history at the chosen property and block. The page is created on the first call and
// given new arguments on later ones, so there is never a second one in the holder.
void DuesGalleryPage::showHistory()
{
    const auto property = chosenProperty();
    if (!property)
        return;
    const QString block = m_block->value<QString>().value_or(QString());
    DuesPageArguments arguments{.scope = {m_client.get(), m_company},
                                .propertyId = property->id,
                                .blockId = block.isEmpty() ? std::nullopt : std::optional(block),
                                // What the hub does after a change: the balances again.
                                .onChanged = [this] { loadCompanyBalances(); }};
    if (m_history) {
        m_history->setArguments(arguments);
        return;
    }
    if (!m_pages) {
        // The timers are made first because the page context is constructed with a reference to
        // them. Both are members, so they last as long as the history page that uses them.
        m_timers = std::make_unique<SystemTimerFactory>();
        m_pages = std::make_unique<PageContext>(*m_client, *m_timers, nullptr, this,
                                                PageContext::Opener());
    }
    m_history = new DuesPage(arguments, *m_pages, m_historyHolder);
    m_historyHolder->layout()->addWidget(m_history);
}

// Fetches the balances again after a change and rebuilds the unit list, whose labels show each
// balance. The history is not touched. If the request fails, the old balances stay without a
// message.
void DuesGalleryPage::loadCompanyBalances()
{
    whenDone(
        DuesRepository({m_client.get(), m_company}).listBalances(false), this,
        [this](const QList<UnitBalanceModel>& balances) {
            // Read when the answer arrives, so a unit picked while the request ran is kept. It
            // must be read before fillUnits(), which clears the list and selects the first unit.
            const auto chosen = m_unit->value<QString>();
            m_balances = balances;
            fillUnits();
            m_unit->setValue(chosen);
        },
        [](const std::exception_ptr&) {});
}

// Opens the statement of the chosen unit; the balances are fetched again only if the dialog
// reports a change.
void DuesGalleryPage::openStatement()
{
    const auto unit = chosenUnit();
    if (!unit)
        return;
    whenDone(
        showUnitStatementDialog(this, DuesRepository({m_client.get(), m_company}), unit->unitId,
                                m_cashAccounts, systemClock()),
        this,
        [this](bool changed) {
            if (changed)
                loadCompanyBalances();
        },
        [](const std::exception_ptr&) {});
}

// Takes the whole unit balance rather than just its id, and the current time as the form's
// starting moment. Closing it without saving leaves the balances as they are.
void DuesGalleryPage::openCollection()
{
    const auto unit = chosenUnit();
    if (!unit)
        return;
    whenDone(
        showUnitCollectionForm(this, m_cashAccounts, DuesRepository({m_client.get(), m_company}),
                               *unit, QDateTime::currentDateTime()),
        this,
        [this](bool saved) {
            if (saved) {
                showSnackBar(this, u"Tahsilat kaydedildi."_s, {.kind = SnackBarKind::Success});
                loadCompanyBalances();
            }
        },
        [](const std::exception_ptr&) {});
}

void DuesGalleryPage::openUnitCharge()
{
    const auto unit = chosenUnit();
    const auto property = chosenProperty();
    // The form needs the property as well as the unit, so both must be chosen.
    if (!unit || !property)
        return;
    whenDone(
        showUnitChargeForm(this, *property, DuesRepository({m_client.get(), m_company}),
                           unit->unitId, unit->unitNumber, QDate::currentDate()),
        this,
        [this](bool applied) {
            if (applied)
                loadCompanyBalances();
        },
        [](const std::exception_ptr&) {});
}

// Carries out the action named in m_open; an empty or unknown name does nothing. The first three
// act on the chosen unit, the others need the history page.
void DuesGalleryPage::openRequested()
{
    if (m_open == u"statement") {
        openStatement();
    } else if (m_open == u"collection") {
        openCollection();
    } else if (m_open == u"unit-charge") {
        openUnitCharge();
    } else if (m_open == u"charge" || m_open == u"custom") {
        if (!m_history)
            return;
        m_history->openChargeRun();
        // The form is looked up in this page's widget tree straight after opening, so
        // openChargeRun() has to create it at once and under this page; otherwise the rest is
        // skipped.
        auto* form = findChild<ChargeRunForm*>();
        if (!form)
            return;
        if (m_open == u"custom") {
            // Switches the form to the custom basis before the amount is entered and the preview
            // requested.
            if (auto* card = form->findChild<ChargeBasisCard*>(u"basisCard-CUSTOM"_s))
                card->tap();
        }
        // Twenty-five thousand in Turkish notation, with a dot for thousands and a comma for
        // decimals. It has to be entered before the preview is requested.
        form->findChild<AppTextField*>(u"chargeAmountField"_s)->setText(u"25.000,00"_s);
        form->requestPreview();
        // Down to the preview once it is there.
        QTimer::singleShot(500, form, [form] {
            // Searched from the window down, because the scroll area named here need not be a
            // child of the form. The timer is tied to the form, so closing it within the 500 ms
            // cancels the scroll.
            if (auto* body = form->window()->findChild<QScrollArea*>(u"appModalBody"_s))
                body->verticalScrollBar()->setValue(body->verticalScrollBar()->maximum());
        });
    } else if (m_open == u"details" && m_history) {
        m_history->openDetails(0);
    } else if (m_open == u"reverse" && m_history) {
        m_history->reverse(0);
    }
}

} // namespace velmora::gallery

#include "moc_dues_gallery_page.cpp"
