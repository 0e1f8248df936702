/*
 * Runs the contracts page of one service as a cycle of loading and drawing. bind() builds the
 * repositories for the arguments' scope and starts a load; fetch() turns the answer into a Data of
 * contracts, sums and archive flag; m_load then calls show(), which redraws the grid and figures
 * when the version has changed. Cards send contract ids back by signal; archiving and restoring
 * end in a reload rather than in an edit of the list. m_arguments and m_archive are shared by
 * these steps and must be set before showTexts() and fetch() read them.
 */
#include "features/tenant/service_contracts/presentation/service_contracts_page.h"

#include "core/async/guarded.h"
#include "core/errors/decode_error.h"
#include "features/tenant/service_contracts/domain/service_contract_rules.h"
#include "features/tenant/service_contracts/presentation/contract_details_view.h"
#include "features/tenant/service_contracts/presentation/contract_dialog.h"
#include "features/tenant/service_contracts/presentation/service_contract_card.h"
#include "shared/errors/tenant_api_message.h"
#include "shared/kit/choice_pill.h"
#include "shared/kit/tenant_empty_state.h"
#include "shared/kit/tenant_error_text.h"
#include "shared/kit/tenant_metric_card.h"
#include "shared/kit/tenant_page_frame.h"
#include "shared/widgets/app_button.h"
#include "shared/widgets/keyboard_focus.h"
#include "shared/widgets/wrap_layout.h"

#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace velmora {

namespace {

namespace rules = service_contract_rules;

// "Sözleşme arşivlensin mi?", confirmed by "Arşivle".
Question contractArchiveQuestion()
{
    return {.icon = u"archive"_s,
            .title = u"Sözleşme arşivlensin mi?"_s,
            .text = u"Kayıt silinmez; arşivden geri yüklenebilir."_s,
            .confirmText = u"Arşivle"_s,
            .tone = Question::Tone::Filled,
            .confirmIcon = u"archive"_s,
            .textName = u"archiveQuestion"_s,
            .cancelName = u"cancelArchive"_s,
            .confirmName = u"confirmArchive"_s};
}

} // namespace

ServiceContractsPage::ServiceContractsPage(const Arguments& arguments, const PageContext& context,
                                           QWidget* parent)
    : QWidget(parent)
    , m_arguments(arguments)
    , m_context(context)
    , m_load(this, [this] { show(); })
{
    setObjectName(u"serviceContractsPage"_s);
    m_archiveChip = new ChoicePill(u"Arşiv"_s, ChoicePill::Kind::Archive);
    m_archiveChip->setObjectName(u"archiveChip"_s);
    // The click flips m_archive, and the chip's checked state is then set from it in showTexts(),
    // so the page's flag stays the one source of the state.
    connect(m_archiveChip, &ChoicePill::clicked, this, [this] { setArchive(!m_archive); });

    m_frame = new TenantPageFrame({.title = {},
                                   .subtitle = {},
                                   .actionLabel = u"Firma ekle"_s,
                                   .actionIcon = u"add_business"_s,
                                   .onAction = [this] { createContract(); },
                                   .actionNeeds = ActionNeeds::Company,
                                   .onRefresh = [this] { reload(); },
                                   .trailing = m_archiveChip,
                                   .trailingNeeds = ActionNeeds::Company},
                                  this);

    m_figures = new QWidget();
    m_figures->setObjectName(u"contractFigures"_s);
    auto* figureRow = new WrapLayout(12, Qt::AlignLeft, m_figures);
    m_active = new TenantMetricCard(u"Aktif firma"_s, u"0"_s, u"verified"_s, kActiveWidth);
    m_active->setObjectName(u"activeContracts"_s);
    m_monthly = new TenantMetricCard({}, {}, u"payments"_s, kMonthlyWidth);
    m_monthly->setObjectName(u"monthlyFees"_s);
    m_balance = new TenantMetricCard(u"Firma açık bakiyesi"_s, {}, u"account_balance_wallet"_s,
                                     kBalanceWidth);
    m_balance->setObjectName(u"openBalance"_s);
    for (TenantMetricCard* card : {m_active, m_monthly, m_balance})
        figureRow->addWidget(card);
    m_frame->addBlock(m_figures);
    m_actionError = new TenantErrorText();
    m_actionError->setObjectName(u"contractActionError"_s);
    m_frame->addBlock(m_actionError);

    m_grid = contractGrid();
    m_grid->setObjectName(u"serviceContractGrid"_s);
    m_frame->setContent(m_grid);
    // The grid is hidden during every reload (a refresh, the archive toggle, the reload after a
    // create, archive or restore): no card of the list before it is acted on meanwhile.
    m_frame->hideContentWhileLoading();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_frame);

    // Binding comes last: it calls showTexts() and starts a load whose callback is show(), and
    // both reach into the widgets created above.
    bind();
}

void ServiceContractsPage::setArguments(const Arguments& arguments)
{
    // Equal arguments change nothing. Without this check, passing the same ones again would close
    // an opened contract and load the list once more.
    if (arguments == m_arguments)
        return;
    m_arguments = arguments;
    bind();
}

void ServiceContractsPage::bind()
{
    // m_details is a QPointer, so the delete also clears it and openContract() can open a view
    // again.
    if (m_details) {
        // Nothing of the contract opened before stays: it belonged to other inputs.
        delete m_details;
        m_frame->show();
    }
    // Both repositories are tied to a scope and are therefore rebuilt with it. They must be in
    // place before fetch() below dereferences m_contracts.
    m_contracts.emplace(m_arguments.scope);
    m_operations.emplace(m_arguments.scope);
    m_actionError->clear();
    showTexts();
    m_load.startAfresh(fetch());
}

void ServiceContractsPage::reload()
{
    // A message about an earlier archive or restore goes away with the next load. A failed action
    // does not reload, so its message stays until then.
    m_actionError->clear();
    m_load.start(fetch());
}

void ServiceContractsPage::setArchive(bool archive)
{
    // The flag is set first: showTexts() picks the texts by it and fetch() asks for the list it
    // names.
    m_archive = archive;
    showTexts();
    reload();
}

QFuture<ServiceContractsPage::Data> ServiceContractsPage::fetch()
{
    // Type and archive flag are captured by value. If the chip is toggled while the request runs,
    // the answer is still summed and marked as the list that was asked for, and the continuation
    // touches no member of the page.
    return m_contracts->list(m_arguments.serviceType, m_archive)
        .then([type = m_arguments.serviceType,
               archive = m_archive](QList<ServiceContractModel> contracts) {
            Data data{std::move(contracts), {}, archive};
            // The cards and figures show these sums: a list whose amounts do not add up within
            // an amount fails like an unreadable answer instead of showing a wrapped total.
            const std::optional<rules::ContractFigures> figures =
                rules::figuresOf(data.contracts, type);
            if (!figures)
                throw DecodeError(u"service contracts: the fees do not add up"_s);
            data.figures = *figures;
            return data;
        });
}

void ServiceContractsPage::showTexts()
{
    const QString word = rules::serviceWord(m_arguments.serviceType);
    const QString lower = word.toLower();
    m_frame->header()->setTitle(word + u" hizmetleri"_s);
    m_frame->header()->setSubtitle(
        word + u" hizmeti verilen firmaları, sözleşmeleri, ekipleri ve tahsilatları yönetin."_s);
    m_monthly->setLabel(u"Aylık "_s + lower + u" bedeli"_s);
    m_archiveChip->setChecked(m_archive);
    // The figures and the add button belong to the live list, so both are hidden in the archive.
    // The button is looked up each time because the header may have none.
    m_figures->setVisible(!m_archive);
    if (AppButton* add = m_frame->header()->actionButton())
        add->setVisible(!m_archive);
    // The archive's empty state shows the archive icon, the live list's the service's.
    auto* empty = m_archive
                      ? new TenantEmptyState(u"archive"_s, u"Arşiv boş"_s,
                                             u"Arşivlenen "_s + lower
                                                 + u" firmaları buradan geri alınabilir."_s)
                      : new TenantEmptyState(rules::serviceIcon(m_arguments.serviceType),
                                             u"Henüz "_s + lower + u" firması yok"_s,
                                             word + u" hizmeti verdiğiniz ilk firmayı ekleyin."_s);
    empty->setObjectName(u"contractsEmptyState"_s);
    m_frame->setEmptyState(empty);
    // The frame gets the current load again after its empty state was replaced, so what it shows
    // follows the new texts without waiting for the load to finish.
    m_frame->showLoad(m_load);
}

void ServiceContractsPage::show()
{
    // A callback that brings no new version leaves the cards and figures alone and just updates
    // the frame below. The starting value of m_shownVersion differs from the first version, so the
    // first call draws both.
    if (m_load.version() != m_shownVersion) {
        m_shownVersion = m_load.version();
        showCards();
        showFigures();
    }
    m_frame->showLoad(m_load);
    // Set again after showLoad(), so the button stays hidden in the archive however the frame
    // treats its header for this load.
    if (AppButton* add = m_frame->header()->actionButton())
        add->setVisible(!m_archive);
}

void ServiceContractsPage::showFigures()
{
    const rules::ContractFigures& figures = m_load.value().figures;
    m_active->setValue(QString::number(figures.active));
    m_monthly->setValue(figures.monthly.toCompactDisplayText());
    m_balance->setValue(figures.balance.toCompactDisplayText());
}

void ServiceContractsPage::showCards()
{
    // Cards only for the contracts in and near sight, all of one height. They show the archive
    // state of the list they were loaded for.
    const QList<ServiceContractModel> contracts = m_load.value().contracts;
    const bool archive = m_load.value().archive;
    const QString serviceType = m_arguments.serviceType;
    // The grid calls make when it needs a card, which can be long after this method returned. The
    // lambda therefore keeps its own list, flag and type, so an index below count stays valid even
    // if m_load has a newer value by then. Copying the list is cheap, as QList shares its data
    // until one side is changed.
    m_grid->setItems({.count = int(contracts.size()),
                      .make = [this, contracts, archive, serviceType](int index) {
                          auto* card =
                              new ServiceContractCard(contracts.at(index), serviceType, archive);
                          connect(card, &ServiceContractCard::openRequested, this,
                                  &ServiceContractsPage::openContract);
                          connect(card, &ServiceContractCard::archiveRequested, this,
                                  &ServiceContractsPage::archiveContract);
                          connect(card, &ServiceContractCard::restoreRequested, this,
                                  &ServiceContractsPage::restoreContract);
                          return static_cast<QWidget*>(card);
                      }});
}

std::optional<ServiceContractModel> ServiceContractsPage::contractOf(const QString& id) const
{
    // Searches the loaded list and returns a copy, which outlives a later load. An id that is no
    // longer listed gives nullopt.
    for (const ServiceContractModel& contract : m_load.value().contracts) {
        if (contract.id == id)
            return contract;
    }
    return std::nullopt;
}

void ServiceContractsPage::createContract()
{
    whenDone(
        showContractDialog(this, *m_contracts, m_arguments.serviceType, m_context.now().date()),
        this,
        [this](bool created) {
            // A dialog closed without creating a contract gives false, and the list stays as it
            // is.
            if (created)
                reload();
        },
        [](std::exception_ptr) {});
}

void ServiceContractsPage::openContract(const QString& id)
{
    const std::optional<ServiceContractModel> contract = contractOf(id);
    // An id missing from the loaded list opens nothing, and a second request while a contract is
    // open is ignored, so there is at most one details view.
    if (!contract || m_details)
        return;
    m_details = new ContractDetailsView(*m_contracts, *m_operations, *contract,
                                        m_arguments.serviceType, m_context, this);
    connect(m_details, &ContractDetailsView::closeRequested, this,
            &ServiceContractsPage::closeDetails);
    // The details join the frame in the page's layout; hiding the frame below leaves them the
    // whole page.
    layout()->addWidget(m_details);
    m_openedFrom = id;
    m_details->show();
    // The card that had the focus goes with the list: the details take it.
    handFocusBeforeHiding(m_frame, m_details);
    m_frame->hide();
}

void ServiceContractsPage::closeDetails(bool changed)
{
    // The frame is shown before the details go, so the card is visible when it is handed the
    // focus.
    m_frame->show();
    if (m_details) {
        // Back on the card that opened them, where it is still listed.
        handFocusBeforeHiding(
            m_details, m_grid->findChild<QWidget*>(u"serviceContractCard-"_s + m_openedFrom));
        m_details->hide();
        // The view is deleted later because this slot runs from its own closeRequested signal:
        // deleting it here would destroy the object while it is still emitting.
        m_details->deleteLater();
    }
    // Cleared at once, as the pending deletion would leave the pointer set until the event loop
    // runs, and openContract() would refuse to open a contract meanwhile.
    m_details = nullptr;
    // The reload follows the return of the focus and is skipped when nothing changed, so the cards
    // then stay as they were.
    if (changed)
        reload();
}

void ServiceContractsPage::archiveContract(const QString& id)
{
    // The scope at the time of the click is kept for comparison, since the page can get other
    // arguments while the question or the request is pending. The id is captured by value below
    // because the card that owns the string may be gone by then.
    const CompanyScope scope = m_arguments.scope;
    whenDone(
        m_context.ask(this, contractArchiveQuestion()), this,
        [this, id, scope](bool confirmed) {
            // If the scope changed while the question was open, m_contracts already belongs to the
            // new company, and the id of the old one must not be sent through it.
            if (!confirmed || scope != m_arguments.scope)
                return;
            whenDone(
                m_contracts->archive(id), this,
                [this, scope] {
                    // Checked again after the request: the archiving has been done, but a page now
                    // showing another company has no reason to reload. The error branch likewise
                    // keeps the old company's message off the new page.
                    if (scope == m_arguments.scope)
                        reload();
                },
                [this, scope](std::exception_ptr error) {
                    if (scope == m_arguments.scope)
                        m_actionError->setMessage(tenantApiMessage(error));
                });
        },
        [](std::exception_ptr) {});
}

void ServiceContractsPage::restoreContract(const QString& id)
{
    // Restoring asks no question, so one scope check after the answer is enough: the request
    // leaves at once through the repository of the current scope.
    const CompanyScope scope = m_arguments.scope;
    whenDone(
        m_contracts->restore(id), this,
        [this, scope](const ServiceContractModel&) {
            if (scope == m_arguments.scope)
                reload();
        },
        [this, scope](std::exception_ptr error) {
            if (scope == m_arguments.scope)
                m_actionError->setMessage(tenantApiMessage(error));
        });
}

} // namespace velmora

#include "moc_service_contracts_page.cpp"
