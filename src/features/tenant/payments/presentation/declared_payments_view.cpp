/*
 * Shows one company's declared payments and runs the decisions on them. A load fetches the summary
 * and the filtered list together; on its changes show() sets what is visible, and showData()
 * rebuilds figures, chips, cards and archive only for a new version of the data. A decision goes
 * from a card's signal through a prompt to decide(), which marks the payment in m_busy, reports
 * the outcome and reloads on success. bind() creates the repository and the documents for the
 * current company, so it must run before anything that uses them.
 */
#include "features/tenant/payments/presentation/declared_payments_view.h"

#include "core/async/futures.h"
#include "core/async/guarded.h"
#include "features/tenant/payments/presentation/archived_versions_panel.h"
#include "features/tenant/payments/presentation/declaration_summary.h"
#include "features/tenant/payments/presentation/payment_card.h"
#include "features/tenant/payments/presentation/payment_detail_dialog.h"
#include "features/tenant/payments/presentation/payment_review_prompts.h"
#include "features/tenant/payments/presentation/reject_payment_dialog.h"
#include "shared/errors/tenant_api_message.h"
#include "shared/forms/input_rules.h"
#include "shared/kit/choice_pill.h"
#include "shared/kit/tenant_empty_state.h"
#include "shared/kit/tenant_error_text.h"
#include "shared/widgets/app_text_field.h"
#include "shared/widgets/glass_surface.h"
#include "shared/widgets/indeterminate_bar.h"
#include "shared/widgets/item_grid.h"
#include "shared/widgets/snack_bar.h"
#include "shared/widgets/text_button.h"
#include "shared/widgets/wrap_layout.h"

#include <algorithm>
#include <QVBoxLayout>
#include <utility>

using namespace Qt::StringLiterals;

namespace velmora {

namespace {

constexpr int kSearchWidth = 280;
const QString kEmptyTitle = u"Ödeme bildirimi bulunamadı"_s;
constexpr int kDecisionSnackMs = 4000;

// showChips() relies on these names to tell whether a chip still stands for the same filter and
// which one is chosen, so two filters must not share a name. The switch has no default, which lets
// a compiler warn about a filter left out.
QString chipName(DeclaredPaymentFilter filter)
{
    switch (filter) {
    case DeclaredPaymentFilter::All:
        return u"filterChip-all"_s;
    case DeclaredPaymentFilter::Pending:
        return u"filterChip-pending"_s;
    case DeclaredPaymentFilter::EditRequests:
        return u"filterChip-editRequests"_s;
    case DeclaredPaymentFilter::Approved:
        return u"filterChip-approved"_s;
    case DeclaredPaymentFilter::Rejected:
        return u"filterChip-rejected"_s;
    }
    return {};
}

// A place in the column whose content is replaced as a whole; hidden while it holds nothing.
QWidget* holder(QWidget* parent, const QString& name)
{
    auto* slot = new QWidget(parent);
    slot->setObjectName(name);
    auto* layout = new QVBoxLayout(slot);
    layout->setContentsMargins(0, 0, 0, 0);
    slot->hide();
    return slot;
}

// Deletes the old content and puts the new one in its place; null empties the slot and hides it.
// Adding to the layout makes the slot the content's parent, so callers can build the content
// without one.
void hold(QWidget* slot, QWidget* content)
{
    QLayout* layout = slot->layout();
    while (QLayoutItem* item = layout->takeAt(0)) {
        // takeAt() only hands over the item, so the widget and the item are both deleted here, the
        // widget first because the item leads to it.
        delete item->widget();
        delete item;
    }
    if (content)
        layout->addWidget(content);
    slot->setVisible(content != nullptr);
}

// Lets decide() take requests that answer with a value. A failed request skips the continuation
// and passes its exception on, so decide() still sees the error.
template <typename T> QFuture<void> withoutValue(QFuture<T> future)
{
    return future.then([](const T&) {});
}

} // namespace

DeclaredPaymentsView::DeclaredPaymentsView(const Arguments& arguments, PdfViewFactory& pdfViews,
                                           Clock clock, QWidget* parent)
    : QWidget(parent)
    , m_arguments(arguments)
    , m_pdfViews(&pdfViews)
    , m_clock(std::move(clock))
    , m_load(this, [this] { show(); })
{
    setObjectName(u"declaredPaymentsView"_s);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(16);

    m_banner = holder(this, u"redirectBanner"_s);
    column->addWidget(m_banner);
    m_summary = holder(this, u"summaryCards"_s);
    column->addWidget(m_summary);
    m_notice = holder(this, u"rejectedNoticeSlot"_s);
    column->addWidget(m_notice);

    m_filterBar = new GlassSurface(14, 18, this);
    m_filterBar->setObjectName(u"paymentFilterBar"_s);
    auto* bar = new QWidget();
    new WrapLayout(10, Qt::AlignLeft, bar);
    m_filterBar->setContent(bar);
    // Only a child of the bar so far; showChips() puts the field into the bar's layout, behind the
    // chips.
    m_search = new AppTextField(
        {.hint = u"Sakin, daire, ref no ara..."_s, .prefixIcon = u"search"_s}, bar);
    m_search->setObjectName(u"paymentSearchField"_s);
    m_search->setFixedWidth(kSearchWidth);
    m_clearSearch = new TextButton(QString(), TextButton::Tone::Muted);
    m_clearSearch->setObjectName(u"clearPaymentSearch"_s);
    m_clearSearch->setIconName(u"close"_s);
    m_clearSearch->setAccessibleName(u"Aramayı temizle"_s);
    m_clearSearch->setToolTip(u"Aramayı temizle"_s);
    m_search->setSuffixWidget(m_clearSearch);
    connect(m_clearSearch, &TextButton::clicked, this, &DeclaredPaymentsView::clearSearch);
    // Typing alone sends nothing; Enter searches.
    connect(m_search, &AppTextField::submitted, this, [this] { reload(); });
    connect(m_search, &AppTextField::changed, this, [this] { updateClearButton(); });
    updateClearButton();
    column->addWidget(m_filterBar);

    m_loadingLine = new IndeterminateBar(3, this);
    m_loadingLine->setObjectName(u"paymentsLoadingLine"_s);
    m_loadingLine->hide();
    column->addWidget(m_loadingLine);
    m_error = new TenantErrorText(std::nullopt, this);
    m_error->setObjectName(u"paymentsErrorText"_s);
    column->addWidget(m_error);
    m_empty = new TenantEmptyState(u"receipt_long"_s, kEmptyTitle,
                                   declaredPaymentsEmptyMessage(m_filter), this);
    m_empty->setObjectName(u"paymentsEmptyState"_s);
    m_empty->hide();
    column->addWidget(m_empty);
    // Cards only for the payments in and near sight of the page that scrolls the view.
    m_cardList = new ItemGrid(14, this);
    m_cardList->setObjectName(u"paymentCards"_s);
    column->addWidget(m_cardList);
    m_archived = holder(this, u"archivedPanelSlot"_s);
    column->addWidget(m_archived);

    hold(m_summary, declarationSummaryCards(m_load.value().summary));
    showChips();
    // Comes last because it starts the first load, whose changes call show(), and show() uses the
    // widgets made above.
    bind();
}

// Equal arguments cause no request. Another scope needs a new repository and goes through bind(),
// which also loads; a change of the redirect alone needs only the banner and a reload.
void DeclaredPaymentsView::setArguments(const Arguments& arguments)
{
    if (arguments == m_arguments)
        return;
    const bool otherCompany = arguments.scope != m_arguments.scope;
    m_arguments = arguments;
    if (otherCompany) {
        bind();
        return;
    }
    showBanner();
    reload();
}

void DeclaredPaymentsView::bind()
{
    // The order matters: the documents are made from the new repository, and fetch() asks it, so
    // both are replaced before the load starts.
    m_repository.emplace(m_arguments.scope, m_clock);
    m_documents.emplace(*m_repository, *m_pdfViews);
    // Decisions still out belong to the company before.
    m_busy.clear();
    showBanner();
    m_load.startAfresh(fetch());
}

void DeclaredPaymentsView::reload()
{
    m_load.start(fetch());
}

QFuture<DeclaredPaymentsView::Data> DeclaredPaymentsView::fetch()
{
    // Copied because m_filter may have changed by the time the answer comes, and the list must be
    // cut by the filter it was asked with. The search text is read at this moment too, so a reload
    // after a chip or a decision also sends text typed without Enter.
    const DeclaredPaymentFilter filter = m_filter;
    QFuture<QList<PaymentReviewModel>> listed =
        m_repository->listPayments(paymentListFilter(filter, m_search->text()))
            .then([filter](QList<PaymentReviewModel> payments) {
                return keptForFilter(filter, std::move(payments));
            });
    // The load's generations keep a slower, older answer from replacing a newer one.
    return joinInto<Data>(m_repository->paymentDeclarationsSummary(), listed);
}

// Covers only the cards the grid has built, not each listed payment. The cast holds because the
// callback in showData() makes nothing but PaymentCard objects.
QList<PaymentCard*> DeclaredPaymentsView::cards() const
{
    QList<PaymentCard*> built;
    for (QWidget* card : m_cardList->builtItems())
        built.append(static_cast<PaymentCard*>(card));
    return built;
}

// Null when the payment is not listed or its card is not built, so callers must check.
PaymentCard* DeclaredPaymentsView::card(const QString& paymentId) const
{
    const QList<PaymentCard*> built = cards();
    const auto found = std::find_if(built.cbegin(), built.cend(), [&paymentId](PaymentCard* card) {
        return card->payment().id == paymentId;
    });
    return found != built.cend() ? *found : nullptr;
}

void DeclaredPaymentsView::show()
{
    const bool loading = m_load.isLoading();
    if (!loading) {
        // The callbacks run once no load is running, even after a failed one, and before
        // showData(), so the cards built below no longer find the finished decision in m_busy.
        // Taking the list out first means each callback runs once.
        const auto waiting = std::exchange(m_afterLoad, {});
        for (const auto& then : waiting)
            then();
    }
    m_loadingLine->setVisible(loading);
    m_error->setMessage(m_load.error());
    // A change of the loading or error state alone keeps the cards already built.
    if (m_load.version() != m_shownVersion) {
        m_shownVersion = m_load.version();
        showData();
    }
    m_empty->setTexts(kEmptyTitle, declaredPaymentsEmptyMessage(m_filter));
    m_empty->setVisible(m_load.showsEmptyState());
    // The page load's rule: the figures and the cards once stored, kept under the loading or the
    // error line of a later load.
    const bool data = m_load.showsData();
    m_summary->setVisible(data);
    // A slot needs both conditions: data that may be shown, and content that hold() has put in it.
    m_notice->setVisible(data && m_notice->layout()->count() > 0);
    m_cardList->setVisible(data && !m_load.value().payments.isEmpty());
    m_archived->setVisible(data && m_archived->layout()->count() > 0);
}

void DeclaredPaymentsView::showData()
{
    const Data& data = m_load.value();
    hold(m_summary, declarationSummaryCards(data.summary));
    // With 0 rejected the slot is emptied, and its layout count of 0 then keeps it hidden in
    // show().
    hold(m_notice, data.summary.rejectedCount > 0
                       ? rejectedDeclarationsNotice(data.summary.rejectedCount)
                       : nullptr);
    showChips();

    // A card built later shows the decisions running then.
    // Each card reads the documents of the company its list was loaded for.
    const QList<PaymentReviewModel> payments = data.payments;
    const PaymentDocuments documents = *m_documents;
    // The callback outlives this call, so it holds the list by value; QList shares its data, so
    // the payments themselves are not duplicated.
    m_cardList->setItems(
        {.count = int(payments.size()), .make = [this, payments, documents](int index) {
             const PaymentReviewModel& payment = payments.at(index);
             const bool busy = m_busy.contains(payment.id);
             auto* card =
                 new PaymentCard(payment, documents, paymentReviewOffer(payment, busy), busy);
             connect(card, &PaymentCard::detailRequested, this, &DeclaredPaymentsView::showDetail);
             connect(card, &PaymentCard::receiptRequested, this,
                     &DeclaredPaymentsView::viewReceipt);
             connect(card, &PaymentCard::approveRequested, this,
                     &DeclaredPaymentsView::confirmApprove);
             connect(card, &PaymentCard::rejectRequested, this,
                     &DeclaredPaymentsView::confirmReject);
             connect(card, &PaymentCard::acceptEditRequested, this,
                     &DeclaredPaymentsView::confirmAcceptEdit);
             connect(card, &PaymentCard::refuseEditRequested, this,
                     &DeclaredPaymentsView::confirmRefuseEdit);
             return static_cast<QWidget*>(card);
         }});
    hold(m_archived, archivedVersionsPanel(data.payments, *m_documents));
}

void DeclaredPaymentsView::showChips()
{
    const QList<DeclaredPaymentFilterChip> entries =
        declaredPaymentFilterChips(m_load.value().summary);
    // The size test comes first and keeps at(i) in range. If the pending count falls from 3 to 2,
    // "Bekleyenler (3)" no longer matches "Bekleyenler (2)" and the whole row is rebuilt.
    bool same = entries.size() == m_chips.size();
    for (qsizetype i = 0; same && i < entries.size(); ++i)
        same = m_chips.at(i)->text() == entries.at(i).label
               && m_chips.at(i)->objectName() == chipName(entries.at(i).filter);
    if (!same) {
        // New counts: new chips. Unchanged ones stay, and keep the keyboard focus.
        QLayout* bar = m_filterBar->content()->layout();
        // Deleting a layout item leaves its widget alive. The search field needs that: it sits in
        // the same layout and is added again after the new chips, with its text intact.
        while (QLayoutItem* item = bar->takeAt(0))
            delete item;
        qDeleteAll(m_chips);
        m_chips.clear();
        for (const DeclaredPaymentFilterChip& entry : entries) {
            auto* chip =
                new ChoicePill(entry.label, ChoicePill::Kind::Filter, {}, bar->parentWidget());
            chip->setObjectName(chipName(entry.filter));
            connect(chip, &ChoicePill::clicked, this,
                    [this, filter = entry.filter] { chooseFilter(filter); });
            bar->addWidget(chip);
            m_chips.append(chip);
        }
        bar->addWidget(m_search);
    }
    // Runs for kept chips too, since choosing a filter moves the mark without changing a label.
    for (ChoicePill* chip : m_chips)
        chip->setChecked(chip->objectName() == chipName(m_filter));
}

void DeclaredPaymentsView::showBanner()
{
    hold(m_banner, m_arguments.paymentRedirect ? paymentRedirectBanner(*m_arguments.paymentRedirect)
                                               : nullptr);
}

// Choosing the current filter again sends nothing. Otherwise the mark moves at once, ahead of the
// answer, while the counts are still those of the stored summary.
void DeclaredPaymentsView::chooseFilter(DeclaredPaymentFilter filter)
{
    if (filter == m_filter)
        return;
    m_filter = filter;
    showChips();
    reload();
}

// Unlike typing, clearing searches at once. The button is updated here directly, so it does not
// depend on the field reporting a text set by code.
void DeclaredPaymentsView::clearSearch()
{
    m_search->setText(QString());
    updateClearButton();
    reload();
}

void DeclaredPaymentsView::updateClearButton()
{
    m_clearSearch->setVisible(!m_search->text().isEmpty());
}

// m_busy is the lasting record and the card only shows it: a payment without a built card is
// marked all the same, and its card reads the mark when it is made. Removing an id that bind() has
// already cleared does nothing.
void DeclaredPaymentsView::setBusy(const QString& paymentId, bool busy)
{
    if (busy)
        m_busy.insert(paymentId);
    else
        m_busy.remove(paymentId);
    if (PaymentCard* card = this->card(paymentId))
        card->setReviewState(paymentReviewOffer(card->payment(), busy), busy);
}

void DeclaredPaymentsView::showDetail(const PaymentReviewModel& payment)
{
    // Copied when the detail is asked for, so the dialog gets the documents of the same company
    // even if the view has moved on by then.
    PaymentDocuments documents = *m_documents;
    whenDone(
        m_repository->getPaymentDetail(payment.id), this,
        [this, documents](const PaymentReviewDetailModel& detail) {
            showPaymentDetailDialog(this, detail, documents);
        },
        [this](std::exception_ptr error) {
            showSnackBar(this, tenantApiMessage(error), {.kind = SnackBarKind::Error});
        });
}

void DeclaredPaymentsView::viewReceipt(const PaymentReviewModel& payment)
{
    m_documents->openReceipt(this, payment);
}

void DeclaredPaymentsView::confirmApprove(const PaymentReviewModel& payment)
{
    // The company asked about, even if another one is shown by the time the user answers.
    DuesRepository repository = *m_repository;
    // Nothing is sent unless the answer is yes. The payment is captured by value because the
    // signal's reference need not last until then.
    whenDone(
        confirmPaymentApproval(this, payment), this,
        [this, repository, payment](bool approved) mutable {
            if (approved)
                decide(payment.id, repository.reviewPayment(payment.id, {true, std::nullopt}),
                       payment.unitLabel + u" ödemesi onaylandı ve borçtan düşüldü.");
        },
        [](std::exception_ptr) {});
}

void DeclaredPaymentsView::confirmReject(const PaymentReviewModel& payment)
{
    DuesRepository repository = *m_repository;
    whenDone(
        showRejectPaymentDialog(this, payment), this,
        [this, repository, payment](const std::optional<QString>& reason) mutable {
            // No value or only blanks sends nothing, so a rejection always carries a reason. It
            // goes out trimmed: "  Eksik tutar " becomes "Eksik tutar".
            if (!reason || InputRules::isBlank(*reason))
                return;
            decide(payment.id, repository.reviewPayment(payment.id, {false, reason->trimmed()}),
                   payment.unitLabel + u" ödeme bildirimi reddedildi ve sakine iletildi.");
        },
        [](std::exception_ptr) {});
}

void DeclaredPaymentsView::confirmAcceptEdit(const PaymentReviewModel& payment)
{
    if (!payment.pendingEditRequest)
        return;
    DuesRepository repository = *m_repository;
    // Copied so that the decision goes to the request the prompt showed, even if a later load
    // brings another one.
    const PaymentEditRequestModel request = *payment.pendingEditRequest;
    whenDone(
        confirmEditRequestAcceptance(this, payment, request), this,
        [this, repository, payment, request](bool accepted) mutable {
            if (accepted)
                decide(payment.id,
                       withoutValue(repository.reviewEditRequest(payment.id, request.id,
                                                                 {true, std::nullopt})),
                       u"Düzenleme talebi kabul edildi. Eski kayıt arşivlendi ve bildirim "
                       u"güncellendi."_s);
        },
        [](std::exception_ptr) {});
}

void DeclaredPaymentsView::confirmRefuseEdit(const PaymentReviewModel& payment)
{
    if (!payment.pendingEditRequest)
        return;
    DuesRepository repository = *m_repository;
    const QString requestId = payment.pendingEditRequest->id;
    whenDone(
        askEditRequestRefusal(this, payment), this,
        [this, repository, payment, requestId](const std::optional<QString>& typed) mutable {
            // Only a missing value stops the refusal. An empty text goes on, unlike in
            // confirmReject(), and editRequestRefusalReason() supplies the standard sentence.
            if (!typed)
                return;
            decide(payment.id,
                   withoutValue(repository.reviewEditRequest(
                       payment.id, requestId, {false, editRequestRefusalReason(*typed)})),
                   u"Düzenleme talebi reddedildi. Mevcut ödeme bildirimi korundu."_s);
        },
        [](std::exception_ptr) {});
}

void DeclaredPaymentsView::decide(const QString& paymentId, QFuture<void> request,
                                  const QString& success)
{
    // The callers have already made the request, as it arrives as an argument. Marking the payment
    // right away withdraws the card's decisions before a second one can be started.
    setBusy(paymentId, true);
    whenDone(
        std::move(request), this,
        [this, paymentId, success] {
            showSnackBar(this, success,
                         {.kind = SnackBarKind::Success, .durationMs = kDecisionSnackMs});
            // The mark waits for the reload, whose own failure shows in the error line. (A
            // future takes one continuation only: the page's load holds the reload's.)
            m_afterLoad.append([this, paymentId] { setBusy(paymentId, false); });
            // Follows the append because show() empties that list when the load ends. With the
            // mark lifted sooner, the old card could offer approval of a payment just approved.
            reload();
        },
        [this, paymentId](std::exception_ptr error) {
            showSnackBar(this, tenantApiMessage(error), {.kind = SnackBarKind::Error});
            // No reload follows a failure, so the mark is lifted here; left in place, it would
            // keep the decisions withdrawn.
            setBusy(paymentId, false);
        });
}

} // namespace velmora

#include "moc_declared_payments_view.cpp"
