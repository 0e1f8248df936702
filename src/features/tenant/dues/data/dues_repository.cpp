/*
 * Turns each dues or payment-review call into one request through the scope's client and maps the
 * answer to a typed model, keeping no result between calls. Filters become query parameters and
 * drafts become JSON bodies; the helpers at the top hold the shapes and paths that several calls
 * share. Answers mostly pass through response_decoding, while files and run details have a
 * continuation of their own. Where a decoder takes a current time, nowOf(m_clock) is evaluated as
 * the request is set up, not when the answer arrives. Ids placed in a path go through pathSegment
 * first.
 */
#include "features/tenant/dues/data/dues_repository.h"

#include "core/json/json_reader.h"
#include "core/network/api_client.h"
#include "core/network/api_path.h"
#include "core/network/response_decoding.h"

#include <QJsonArray>

using namespace Qt::StringLiterals;

namespace velmora {

namespace {

namespace decode = response_decoding;

const QString kChargeRuns = u"/dues/charge-runs"_s;
const QString kDuesPayments = u"/dues/payments"_s;
const QString kFinancePayments = u"/finance/payments/"_s;

// The body of a run's preview and of applying it.
QJsonObject runBody(const ChargeRunDraft& draft)
{
    // Amounts go through json::moneyText both here and in the overrides below, so the two must
    // keep the same form.
    QJsonObject body{
        {u"property_id"_s, draft.propertyId}, {u"title"_s, draft.title.trimmed()},
        {u"charge_type"_s, draft.chargeType}, {u"basis"_s, draft.basis},
        {u"audience"_s, draft.audience},      {u"amount"_s, json::moneyText(draft.amount)},
        {u"period_year"_s, draft.periodYear}, {u"period_month"_s, draft.periodMonth},
    };
    // Unset options are left out instead of being sent as null. A draft with only a block set
    // gives the eight keys above plus block_id.
    if (draft.blockId)
        body.insert(u"block_id"_s, *draft.blockId);
    if (draft.unitId)
        body.insert(u"unit_id"_s, *draft.unitId);
    if (draft.dueAt)
        body.insert(u"due_at"_s, json::instantText(*draft.dueAt));
    // Without overrides the key is missing altogether; an empty array is not sent. Entries keep
    // the draft's order, and two entries for one unit are not merged.
    if (!draft.overrides.isEmpty()) {
        QJsonArray overrides;
        for (const auto& entry : draft.overrides) {
            overrides.append(QJsonObject{{u"unit_id"_s, entry.unitId},
                                         {u"amount"_s, json::moneyText(entry.amount)}});
        }
        body.insert(u"overrides"_s, overrides);
    }
    return body;
}

// Shared by the review of a payment and of an edit request. The reason is added whenever text
// remains after trimming, whatever `approve` says; a missing reason and one of spaces only both
// leave the key out.
QJsonObject reviewBody(const ReviewDecision& decision)
{
    QJsonObject body{{u"approve"_s, decision.approve}};
    const QString reason = decision.rejectionReason.value_or(QString()).trimmed();
    if (!reason.isEmpty())
        body.insert(u"rejection_reason"_s, reason);
    return body;
}

// The constant already ends in a slash, so the id follows directly: "p1" gives
// /finance/payments/p1. The two /dues/ constants have no trailing slash, and their callers add it.
QString paymentPath(const QString& paymentId)
{
    return kFinancePayments + pathSegment(paymentId);
}

// A file's bytes as they came, with the answer's content type.
QFuture<SecureDocumentData> document(QFuture<ApiResponse> answer)
{
    // A failed answer skips this lambda and its exception passes on to the returned future. The
    // lambda captures nothing, so it does not need the repository to outlive the request.
    return answer.then(
        [](const ApiResponse& response) { return SecureDocumentData::fromResponse(response); });
}

} // namespace

// The scope has to hold a client, since the methods below call straight through m_scope.client.
DuesRepository::DuesRepository(CompanyScope scope, Clock clock)
    : m_scope(std::move(scope))
    , m_clock(std::move(clock))
{
}

QFuture<DuesSummaryModel> DuesRepository::summary()
{
    return decode::objectOf<DuesSummaryModel>(
        m_scope.client->get(u"/dues/summary"_s, m_scope.query()));
}

QFuture<QList<UnitBalanceModel>> DuesRepository::listBalances(bool onlyDebtors,
                                                              BalancesStep prepare)
{
    // The service can also leave out units without overdue debt; no screen asks for that.
    QFuture<ApiResponse> answer = m_scope.client->get(
        u"/dues/balances"_s, m_scope.query({{u"only_debtors"_s, queryFlag(onlyDebtors)},
                                            {u"only_overdue"_s, u"false"_s}}));
    // The request is already under way here, and both branches hand over that same answer. The
    // step is passed on only when there is one, because calling an empty std::function throws
    // std::bad_function_call.
    if (!prepare)
        return decode::listOf<UnitBalanceModel>(std::move(answer));
    return decode::listOf<UnitBalanceModel>(std::move(answer), std::move(prepare));
}

QFuture<QList<ChargeBatchModel>> DuesRepository::listChargeRuns(const ChargeRunFilter& filter)
{
    QueryParams query;
    if (filter.propertyId)
        query.append({u"property_id"_s, *filter.propertyId});
    if (filter.blockId)
        query.append({u"block_id"_s, *filter.blockId});
    // The limit is sent with each request and there is no paging, so older runs are reached by
    // narrowing the range below.
    query.append({u"limit"_s, u"200"_s});
    // The instants are sent as given. charge_run_rules::instantRange makes such a pair from whole
    // days, with the end at the midnight after the last day.
    if (filter.startsAt)
        query.append({u"starts_at"_s, json::instantText(*filter.startsAt)});
    if (filter.endsAt)
        query.append({u"ends_at"_s, json::instantText(*filter.endsAt)});
    return decode::listOf<ChargeBatchModel>(m_scope.client->get(kChargeRuns, m_scope.query(query)),
                                            nowOf(m_clock));
}

// Uses the same runBody as applyChargeRun, so an unchanged draft is previewed and applied with an
// identical body; only the path differs. A field added to the draft belongs in runBody to reach
// both.
QFuture<ChargeRunPreviewModel> DuesRepository::previewChargeRun(const ChargeRunDraft& draft)
{
    return decode::objectOf<ChargeRunPreviewModel>(
        m_scope.client->post(kChargeRuns + u"/preview", runBody(draft), m_scope.query()));
}

// Posts to the very path listChargeRuns reads from; only the HTTP verb tells the two apart.
QFuture<ChargeBatchModel> DuesRepository::applyChargeRun(const ChargeRunDraft& draft)
{
    return decode::objectOf<ChargeBatchModel>(
        m_scope.client->post(kChargeRuns, runBody(draft), m_scope.query()), nowOf(m_clock));
}

QFuture<ChargeRunDetails> DuesRepository::chargeRunDetails(const QString& runId,
                                                           const std::optional<QString>& blockId)
{
    QueryParams query;
    if (blockId)
        query.append({u"block_id"_s, *blockId});
    // ChargeRunDetails is read without a clock, directly from the answer's object; what fromJson
    // throws fails the returned future. With no context object given, the continuation runs on the
    // thread that finishes the answer, or at once on this one if it is already finished, so it
    // must not touch page state.
    return m_scope.client
        ->get(kChargeRuns + u'/' + pathSegment(runId) + u"/details", m_scope.query(query))
        .then([](const ApiResponse& response) {
            return ChargeRunDetails::fromJson(response.object());
        });
}

// Does not check the reason's length and sends even an empty one; the minimum is tested by
// charge_run_rules::isReversalReasonLongEnough, which the caller has to consult. Run "r7" posts to
// /dues/charge-runs/r7/reverse.
QFuture<ChargeBatchModel> DuesRepository::reverseChargeRun(const QString& runId,
                                                           const QString& reason)
{
    return decode::objectOf<ChargeBatchModel>(
        m_scope.client->post(kChargeRuns + u'/' + pathSegment(runId) + u"/reverse",
                             QJsonObject{{u"reason"_s, reason.trimmed()}}, m_scope.query()),
        nowOf(m_clock));
}

// The time handed over here ends up in the statement's lines, where it dates a movement that came
// without an instant.
QFuture<UnitStatementModel> DuesRepository::unitStatement(const QString& unitId)
{
    return decode::objectOf<UnitStatementModel>(
        m_scope.client->get(u"/dues/units/"_s + pathSegment(unitId) + u"/statement",
                            m_scope.query()),
        nowOf(m_clock));
}

QFuture<CollectionResultModel> DuesRepository::recordCollection(const CollectionInput& collection)
{
    // The collection is dated by a calendar day, written with dayText, unlike the instants of the
    // charge-run filter.
    QJsonObject body{
        {u"unit_id"_s, collection.unitId},
        {u"amount"_s, json::moneyText(collection.amount)},
        {u"method"_s, collection.method},
        {u"occurred_on"_s, json::dayText(collection.occurredOn)},
    };
    // Reference and note are optional texts: one that is blank after trimming is dropped, so the
    // service gets no empty string for either.
    const QString reference = collection.bankReference.trimmed();
    if (!reference.isEmpty())
        body.insert(u"bank_reference"_s, reference);
    const QString note = collection.note.trimmed();
    if (!note.isEmpty())
        body.insert(u"note"_s, note);
    if (collection.cashAccountId)
        body.insert(u"cash_account_id"_s, *collection.cashAccountId);
    // The key comes from the caller and is neither made nor checked here. Repeating the same
    // collection after a failure has to reuse its key, since a new one makes the repeat look like
    // a separate collection.
    body.insert(u"idempotency_key"_s, collection.idempotencyKey);
    return decode::objectOf<CollectionResultModel>(
        m_scope.client->post(u"/dues/collections"_s, body, m_scope.query()));
}

QFuture<QList<PaymentReviewModel>> DuesRepository::listPayments(const PaymentListFilter& filter)
{
    QueryParams query;
    if (filter.status)
        query.append({u"status"_s, *filter.status});
    const QString search = filter.search.trimmed();
    if (!search.isEmpty())
        query.append({u"search"_s, search});
    // Fixed to true here and in paymentDeclarationsSummary, so that the list and its summary ask
    // about the same kind of payment.
    query.append({u"only_declared"_s, u"true"_s});
    // Sent in both states, unlike `status`, which is left out when unset. The two are independent
    // and may both be present.
    query.append({u"pending_only"_s, queryFlag(filter.pendingOnly)});
    query.append({u"limit"_s, u"100"_s});
    return decode::listOf<PaymentReviewModel>(
        m_scope.client->get(kDuesPayments, m_scope.query(query)), nowOf(m_clock));
}

QFuture<PaymentDeclarationSummaryModel> DuesRepository::paymentDeclarationsSummary()
{
    return decode::objectOf<PaymentDeclarationSummaryModel>(m_scope.client->get(
        kDuesPayments + u"/summary", m_scope.query({{u"only_declared"_s, u"true"_s}})));
}

QFuture<PaymentReviewDetailModel> DuesRepository::getPaymentDetail(const QString& paymentId)
{
    return decode::objectOf<PaymentReviewDetailModel>(
        m_scope.client->get(kDuesPayments + u'/' + pathSegment(paymentId), m_scope.query()),
        nowOf(m_clock));
}

// The future carries no value, only completion or failure; the payment's new state has to be read
// separately, for instance with getPaymentDetail.
QFuture<void> DuesRepository::reviewPayment(const QString& paymentId,
                                            const ReviewDecision& decision)
{
    return decode::nothing(
        m_scope.client->post(paymentPath(paymentId) + u"/review", reviewBody(decision)));
}

// Sends the same body as reviewPayment but gives back the edit request read from the answer.
QFuture<PaymentEditRequestModel> DuesRepository::reviewEditRequest(const QString& paymentId,
                                                                   const QString& requestId,
                                                                   const ReviewDecision& decision)
{
    return decode::objectOf<PaymentEditRequestModel>(
        m_scope.client->post(paymentPath(paymentId) + u"/edit-requests/" + pathSegment(requestId)
                                 + u"/review",
                             reviewBody(decision)),
        nowOf(m_clock));
}

// Needs no receipt id: the path has the singular /receipt/file, while receiptById goes through the
// plural /receipts/ followed by the id.
QFuture<SecureDocumentData> DuesRepository::receipt(const QString& paymentId)
{
    return document(m_scope.client->getFile(paymentPath(paymentId) + u"/receipt/file"));
}

QFuture<SecureDocumentData> DuesRepository::receiptById(const QString& paymentId,
                                                        const QString& receiptId)
{
    return document(m_scope.client->getFile(paymentPath(paymentId) + u"/receipts/"
                                            + pathSegment(receiptId) + u"/file"));
}

// The ids nest from the outside in: "p1", "a2" and "m3" give
// /finance/payments/p1/archives/a2/media/m3/file. All three are plain strings, so swapped
// arguments still compile. editRequestMedia follows the same pattern with /edit-requests/ in the
// middle.
QFuture<SecureDocumentData> DuesRepository::archiveMedia(const QString& paymentId,
                                                         const QString& archiveId,
                                                         const QString& mediaId)
{
    return document(m_scope.client->getFile(paymentPath(paymentId) + u"/archives/"
                                            + pathSegment(archiveId) + u"/media/"
                                            + pathSegment(mediaId) + u"/file"));
}

QFuture<SecureDocumentData> DuesRepository::editRequestMedia(const QString& paymentId,
                                                             const QString& requestId,
                                                             const QString& mediaId)
{
    return document(m_scope.client->getFile(paymentPath(paymentId) + u"/edit-requests/"
                                            + pathSegment(requestId) + u"/media/"
                                            + pathSegment(mediaId) + u"/file"));
}

} // namespace velmora
