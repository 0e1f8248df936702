/*
 * Serves the payments that residents declare: listing and searching them, totals by status,
 * receipt files, the management's review, and requests to change a declaration. The handlers below
 * /finance/payments start at findPayment, which decides who may enter and hands over a copy of the
 * payment; they alter that copy and must write it back with state.replace. Approval adds a record
 * to dues_collections, and an accepted change archives the old values and updates that record.
 * storeBalances has to follow both, and the answer is built last so that it reads the new
 * accounts. File bytes lie in payment_files, and payments hold only media entries that refer to
 * them.
 */
#include "demo/payment_routes.h"

#include "demo/demo_state.h"
#include "demo/dues_ledger.h"
#include "demo/kit/account_access.h"
#include "demo/kit/api_routes.h"
#include "demo/kit/kurus.h"
#include "demo/kit/notices.h"
#include "demo/kit/tenant_scope.h"
#include "demo/record_routes.h"
#include "demo/resident_routes.h"
#include "server/dev_http_server.h"

#include <algorithm>
#include <memory>
#include <QJsonArray>

namespace devservice {

namespace payment_routes {

using namespace tenant_scope;
using namespace dues;

namespace {

// Collection that holds the declarations. Edit requests, archived versions, receipts and history
// are arrays inside each payment, so changing one of them means replacing the whole payment.
const QString kPayments = QStringLiteral("payments");
// Asked of staff for the list, the summary and the files. A resident who reaches a payment as its
// submitter is let in without it.
const QString kRead = QStringLiteral("dues.read");
// Asked of staff for both reviews and for adding a receipt on a resident's behalf.
const QString kManage = QStringLiteral("dues.manage");
// One text for a payment that does not exist and for one the caller may not know about, so the two
// answers cannot be told apart.
const QString kPaymentNotFound = QStringLiteral("Ödeme bildirimi bulunamadı.");
const QString kRequestNotFound = QStringLiteral("Düzenleme talebi bulunamadı.");
const QString kFileNotFound = QStringLiteral("Dosya bulunamadı.");

// The two states in which a payment can still be approved, rejected or given a receipt. Once it is
// APPROVED or REJECTED, its values change only through an accepted edit request.
bool isPending(const QJsonObject& payment)
{
    const QString status = payment.value(u"status").toString();
    return status == u"PENDING_REVIEW" || status == u"PENDING_RECEIPT";
}

// Follows a media entry's file_id to the record with the bytes. Several entries may name one file:
// a receipt kept in an edit request and the archived copy of it both point to the same record.
std::optional<QJsonObject> storedFile(DemoState& state, const QJsonObject& media)
{
    return state.findById(QStringLiteral("payment_files"), media.value(u"file_id").toString());
}

// Bytes are kept as base64 because the records are JSON, which has no binary type. A missing field
// decodes to an empty array, so the size of a lost file reads as 0.
QByteArray fileBytes(const QJsonObject& file)
{
    return QByteArray::fromBase64(file.value(u"base64").toString().toLatin1());
}

// Joins the two halves of an upload: name and time from the media entry, type and size from the
// stored file. The file_id stays inside, since clients ask for a file by the media id. When the
// stored file is gone the entry is still listed, with size 0 and without a content type.
QJsonObject mediaView(DemoState& state, const QJsonObject& media)
{
    const auto file = storedFile(state, media).value_or(QJsonObject());
    return {{QStringLiteral("id"), recordId(media)},
            {QStringLiteral("original_filename"), media.value(u"original_filename")},
            {QStringLiteral("content_type"), file.value(u"content_type")},
            {QStringLiteral("size_bytes"), fileBytes(file).size()},
            {QStringLiteral("created_at"), media.value(u"created_at")}};
}

// Keeps the stored order, on which paymentView relies when it takes the first receipt as the main
// one. A value that is missing or no array gives an empty list.
QJsonArray mediaViews(DemoState& state, const QJsonValue& media)
{
    QJsonArray views;
    for (const auto& value : media.toArray())
        views.append(mediaView(state, value.toObject()));
    return views;
}

// An unknown unit gives an empty label instead of failing the answer, so an old archive or request
// stays readable after its unit is gone.
QString labelOfUnit(DemoState& state, const QJsonValue& unitId)
{
    const auto unit = state.findById(QStringLiteral("units"), unitId.toString());
    return unit ? unitLabel(state, *unit) : QString();
}

// Starts from the stored request and adds what only the payment or other collections know. The
// insert of media replaces the stored entries, which carry a file_id, with their client form.
QJsonObject editRequestView(DemoState& state, const QJsonObject& payment,
                            const QJsonObject& request)
{
    QJsonObject view = request;
    view.insert(QStringLiteral("payment_id"), recordId(payment));
    view.insert(QStringLiteral("tenant_id"), payment.value(u"tenant_id"));
    view.insert(QStringLiteral("proposed_unit_label"),
                labelOfUnit(state, request.value(u"proposed_unit_id")));
    view.insert(QStringLiteral("media"), mediaViews(state, request.value(u"media")));
    return view;
}

// Works like editRequestView, for a version that acceptChange set aside. The label is looked up at
// the time of the answer, so it shows the unit as it is named now, not as it was when the version
// was archived.
QJsonObject archiveView(DemoState& state, const QJsonObject& payment, const QJsonObject& version)
{
    QJsonObject view = version;
    view.insert(QStringLiteral("payment_id"), recordId(payment));
    view.insert(QStringLiteral("unit_label"), labelOfUnit(state, version.value(u"unit_id")));
    view.insert(QStringLiteral("media"), mediaViews(state, version.value(u"media")));
    return view;
}

// Joins with a comma and a space, so "May dues" and "June dues" become "May dues, June dues". An
// empty list becomes null rather than an empty text, which lets a client tell that there is
// nothing to show.
QJsonValue textOrNull(const QStringList& parts)
{
    return parts.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(parts.join(u", "));
}

// The units' accounts one answer reads, worked out once per company and as of one moment: the
// ledger is replayed for a whole company at a time, and a list of many payments would otherwise
// replay it for every payment.
class AnswerAccounts {
public:
    // Replays the company's ledger at its first unit and answers later units of that company from
    // the map. For 50 payments of one company that is one replay instead of 50. An empty unit, or
    // one the ledger does not know, gets an empty account. The map is not refreshed, so an object
    // of this class must not be kept across a change to the charges or collections.
    UnitAccount of(DemoState& state, const QJsonObject& unit)
    {
        if (unit.isEmpty())
            return {};
        const QString tenantId = unit.value(u"tenant_id").toString();
        auto company = m_companies.constFind(tenantId);
        if (company == m_companies.cend())
            company = m_companies.insert(tenantId, accounts(state, tenantId, m_now));
        return company->value(recordId(unit));
    }
    // The moment the accounts were worked out for. paymentView judges is_overdue by it, so that
    // the flag agrees with the overdue sum from the same replay.
    QDateTime now() const { return m_now; }

private:
    // Taken once at construction, so that all companies and payments in an answer are measured
    // against the same instant even if building it takes a while.
    QDateTime m_now = QDateTime::currentDateTime();
    QHash<QString, QHash<QString, UnitAccount>> m_companies; // by company, then by unit
};

// The payment as the review screens read it; the list and the detail send the same record.
QJsonObject paymentView(DemoState& state, const QJsonObject& payment, AnswerAccounts& accounts)
{
    // The record is built from an empty object and a list of field names, so a new stored field
    // reaches clients only when it is named here; collection_id, for one, stays inside.
    QJsonObject view;
    // A field the payment lacks stays absent from the view: inserting an undefined value into a
    // QJsonObject removes the key instead of writing null.
    for (const auto* key : {"id",
                            "tenant_id",
                            "unit_id",
                            "amount",
                            "paid_at",
                            "method",
                            "status",
                            "bank_reference",
                            "payer_first_name",
                            "payer_last_name",
                            "submitted_by",
                            "submitter_user_id",
                            "person_id",
                            "submitter_role",
                            "submitter_email",
                            "submitter_phone",
                            "rejection_reason",
                            "reviewed_by_name",
                            "reviewed_at",
                            "created_at"})
        view.insert(QString::fromLatin1(key), payment.value(QLatin1String(key)));
    // A missing unit becomes an empty object, so the lookups below find nothing and the payment is
    // still shown, with an empty account.
    const auto unit = state.findById(QStringLiteral("units"), payment.value(u"unit_id").toString())
                          .value_or(QJsonObject());
    const auto block = state.findById(QStringLiteral("blocks"), unit.value(u"block_id").toString());
    const auto property =
        state.findById(QStringLiteral("properties"), unit.value(u"property_id").toString());
    view.insert(QStringLiteral("property_id"), unit.value(u"property_id"));
    view.insert(QStringLiteral("unit_number"), unit.value(u"unit_number"));
    // A unit need not stand in a block, so a missing block name is null, while a missing property
    // name further down is an empty text.
    view.insert(QStringLiteral("block_name"),
                block ? block->value(u"name") : QJsonValue(QJsonValue::Null));
    view.insert(QStringLiteral("unit_label"), unitLabel(state, unit));
    view.insert(QStringLiteral("property_name"),
                property ? property->value(u"name") : QJsonValue(QString()));

    // The first receipt also fills the single receipt_ fields, next to the full list in receipts.
    const QJsonArray receipts = mediaViews(state, payment.value(u"receipts"));
    const QJsonObject main = receipts.isEmpty() ? QJsonObject() : receipts.first().toObject();
    view.insert(QStringLiteral("has_receipt"), !receipts.isEmpty());
    view.insert(QStringLiteral("receipt_filename"), main.value(u"original_filename"));
    view.insert(QStringLiteral("receipt_content_type"), main.value(u"content_type"));
    view.insert(QStringLiteral("receipt_size_bytes"), main.value(u"size_bytes"));
    view.insert(QStringLiteral("receipts"), receipts);
    // With no receipt, or with a stored file that is gone, the inserts above received undefined
    // values and left the keys out. They are put back as null so that these three are present in
    // each answer.
    for (const auto* key : {"receipt_filename", "receipt_content_type", "receipt_size_bytes"}) {
        if (view.value(QLatin1String(key)).isUndefined())
            view.insert(QLatin1String(key), QJsonValue::Null);
    }

    const QDateTime now = accounts.now();
    // Figures for the whole unit, not for this payment: two payments of one unit show the same
    // balance and overdue amount.
    const UnitAccount account = accounts.of(state, unit);
    view.insert(QStringLiteral("unit_balance"), kurus::wireText(account.balance));
    view.insert(QStringLiteral("unit_overdue_amount"), kurus::wireText(account.overdue));
    // Empty until the payment is approved, since reviewPayment sets it together with the
    // collection. Several fields below depend on whether it is there.
    const QString collectionId = payment.value(u"collection_id").toString();
    QJsonArray allocations;
    QStringList related;
    // Shares tell which charges this payment's collection was set against and how much went to
    // each. One payment can cover several charges, and a charge can be covered in part, so the
    // charge's full amount is sent beside the allocated one.
    for (const auto& share : account.shares.value(collectionId)) {
        const Charge* charge = account.charge(share.chargeId);
        if (!charge)
            continue;
        related.append(charge->description);
        allocations.append(
            QJsonObject{{QStringLiteral("charge_id"), charge->id},
                        {QStringLiteral("charge_description"), charge->description},
                        {QStringLiteral("charge_type"), charge->chargeType},
                        {QStringLiteral("charge_amount"), kurus::wireText(charge->amount)},
                        {QStringLiteral("allocated_amount"), kurus::wireText(share.amount)},
                        {QStringLiteral("due_at"), instantText(charge->dueAt)}});
    }
    QJsonArray openCharges;
    for (const auto& charge : account.charges) {
        // Fully paid charges are left out. A charge of 800 with 300 paid stays, with 500 as its
        // open amount.
        if (charge.open() <= 0)
            continue;
        // Before approval nothing is allocated yet, so the summary names up to three of the unit's
        // open charges as what the payment is likely for. With a collection it names only the
        // charges that were really settled.
        if (collectionId.isEmpty() && related.size() < 3)
            related.append(charge.description);
        openCharges.append(
            QJsonObject{{QStringLiteral("id"), charge.id},
                        {QStringLiteral("description"), charge.description},
                        {QStringLiteral("charge_type"), charge.chargeType},
                        {QStringLiteral("amount"), kurus::wireText(charge.amount)},
                        {QStringLiteral("paid_amount"), kurus::wireText(charge.paid)},
                        {QStringLiteral("open_amount"), kurus::wireText(charge.open())},
                        {QStringLiteral("due_at"), instantText(charge.dueAt)},
                        {QStringLiteral("is_overdue"), charge.dueAt < now}});
    }
    // What an approved payment brought beyond the charges it covers is the advance: of 1500 paid
    // with 1200 settled, 300 remain. Without a collection the advance is fixed at 0, as otherwise
    // the whole amount of an unapproved payment would be reported as money in hand.
    const qint64 settled = account.settled(collectionId);
    view.insert(QStringLiteral("related_charge_summary"), textOrNull(related));
    view.insert(QStringLiteral("settled_amount"), kurus::wireText(settled));
    view.insert(QStringLiteral("advance_amount"),
                kurus::wireText(collectionId.isEmpty()
                                    ? 0
                                    : kurus::fromStored(payment.value(u"amount")) - settled));

    QJsonArray requests;
    QJsonValue pending(QJsonValue::Null);
    QJsonValue latest(QJsonValue::Null);
    // One pass collects the requests and picks two of them. The pending one is at most one among
    // those made here, because createEditRequest refuses a second. The latest is found by
    // comparing created_at as text, and on equal times the earlier entry in the array stays.
    for (const auto& value : payment.value(u"edit_requests").toArray()) {
        const auto request = editRequestView(state, payment, value.toObject());
        requests.append(request);
        if (request.value(u"status").toString() == u"PENDING")
            pending = request;
        if (latest.isNull()
            || request.value(u"created_at").toString()
                   > latest.toObject().value(u"created_at").toString())
            latest = request;
    }
    // Derived from the request picked above, so the flag and pending_edit_request cannot disagree.
    view.insert(QStringLiteral("has_pending_edit_request"), !pending.isNull());
    view.insert(QStringLiteral("pending_edit_request"), pending);
    view.insert(QStringLiteral("latest_edit_request"), latest);
    QJsonArray archived;
    for (const auto& value : payment.value(u"archived_versions").toArray())
        archived.append(archiveView(state, payment, value.toObject()));
    view.insert(QStringLiteral("archived_versions"), archived);
    view.insert(QStringLiteral("open_charges"), openCharges);
    view.insert(QStringLiteral("allocations"), allocations);
    view.insert(QStringLiteral("history"), payment.value(u"history").toArray());
    view.insert(QStringLiteral("edit_requests"), requests);
    return view;
}

// For a single payment, with accounts worked out afresh. Handlers that have just changed the state
// use this one, since accounts cached before the change would show the old balance.
QJsonObject paymentView(DemoState& state, const QJsonObject& payment)
{
    AnswerAccounts accounts;
    return paymentView(state, payment, accounts);
}

// One list answer's view: its payments share the accounts of their units.
RecordRoutes::View listedPaymentView()
{
    // Held by a shared pointer so that copies of the returned view fill and read one cache.
    // Calling this function again starts a new cache, which is why each list must ask for its own
    // view instead of reusing an older one.
    auto accounts = std::make_shared<AnswerAccounts>();
    return [accounts](DemoState& state, const QJsonObject& payment) {
        return paymentView(state, payment, *accounts);
    };
}

// Payments in a status, waiting for the management, or matching a search: of the resident, the
// unit (its label or its property), or the bank reference.
RecordRoutes::ListFilter paymentFilter(DemoState& state, const RecordedRequest& request)
{
    // The query is read here, once, and copied into the returned filter, which runs later for each
    // payment. The state is captured by reference and must outlive the filter.
    const QString status = request.queryValue(QStringLiteral("status"));
    const QString search = request.queryValue(QStringLiteral("search")).trimmed();
    // Only the exact text "true" switches this on; "1" or "TRUE" leaves it off.
    const bool pendingOnly = request.queryValue(QStringLiteral("pending_only")) == u"true";
    return [&state, status, search, pendingOnly](const QJsonObject& payment) {
        // The conditions add up. A status of APPROVED together with pending_only therefore matches
        // nothing.
        if (!status.isEmpty() && payment.value(u"status").toString() != status)
            return false;
        if (pendingOnly && !isPending(payment))
            return false;
        // Checked before the unit and its property are looked up, so a list without a search does
        // no lookups here. A search of blanks counts as none, because it was trimmed.
        if (search.isEmpty())
            return true;
        // The search may match any one of these texts, in part and in either case. They are
        // gathered one by one rather than joined, so a match cannot run from the end of one field
        // into the next: a full name is found only where a single field holds it.
        QStringList texts;
        for (const auto* key :
             {"submitted_by", "payer_first_name", "payer_last_name", "bank_reference", "unit_id"})
            texts.append(payment.value(QLatin1String(key)).toString());
        const auto unit =
            state.findById(QStringLiteral("units"), payment.value(u"unit_id").toString());
        // A payment whose unit is gone can still be found by its names, bank reference or unit id.
        if (unit) {
            texts.append(unitLabel(state, *unit));
            const auto property = state.findById(QStringLiteral("properties"),
                                                 unit->value(u"property_id").toString());
            if (property)
                texts.append(property->value(u"name").toString());
        }
        return std::any_of(texts.cbegin(), texts.cend(), [&](const QString& text) {
            return text.contains(search, Qt::CaseInsensitive);
        });
    };
}

// Gathers count and sum per status in one pass over the payments of all companies, keeping only
// the caller's. Two payments in review of 500 and 250 give a pending_count of 2 and a
// pending_amount of 750.
void declarationsSummary(DemoState& state, const RecordedRequest& request, Responder& responder)
{
    const auto caller = enterQueryTenant(state, request, responder, kRead);
    if (!caller)
        return;
    QHash<QString, std::pair<int, qint64>> byStatus;
    int pendingRequests = 0;
    for (const auto& value : state.collection(kPayments)) {
        const auto payment = value.toObject();
        if (payment.value(u"tenant_id").toString() != caller->tenantId)
            continue;
        // The first payment of a status creates its entry with count and sum at zero, so both can
        // be added to at once.
        auto& entry = byStatus[payment.value(u"status").toString()];
        ++entry.first;
        entry.second += kurus::fromStored(payment.value(u"amount"));
        // Each comparison adds 0 or 1. Edit requests count whatever the status of their payment,
        // since an approved payment can have one waiting too.
        for (const auto& edit : payment.value(u"edit_requests").toArray())
            pendingRequests += edit.toObject().value(u"status").toString() == u"PENDING";
    }
    // A status no payment has is missing from the map. value() then gives a pair of zeros, so the
    // answer always carries the same keys.
    const auto count = [&](const char* status) {
        return byStatus.value(QLatin1String(status)).first;
    };
    const auto total = [&](const char* status) {
        return kurus::wireText(byStatus.value(QLatin1String(status)).second);
    };
    responder.json(QJsonObject{{QStringLiteral("pending_count"), count("PENDING_REVIEW")},
                               {QStringLiteral("pending_amount"), total("PENDING_REVIEW")},
                               {QStringLiteral("pending_receipt_count"), count("PENDING_RECEIPT")},
                               {QStringLiteral("pending_receipt_amount"), total("PENDING_RECEIPT")},
                               {QStringLiteral("approved_count"), count("APPROVED")},
                               {QStringLiteral("approved_amount"), total("APPROVED")},
                               {QStringLiteral("rejected_count"), count("REJECTED")},
                               {QStringLiteral("rejected_amount"), total("REJECTED")},
                               {QStringLiteral("pending_edit_request_count"), pendingRequests}});
}

// The payment the path's {payment} names, for a caller of its company. These routes carry no
// company in the query: the payment names it, and the client's company header must agree.
struct Found {
    // Its tenantId is the payment's company, not one the request chose.
    TenantCaller caller;
    // A copy of the stored record. Changes to it are lost unless the handler passes it to
    // state.replace.
    QJsonObject payment;
};

// Who a payment route lets in besides the management's staff: the resident who declared the
// payment (its files), or only that resident (the resident's own changes).
enum class Admits { Staff, StaffOrSubmitter, Submitter };

// Gate of the payment routes. It authenticates first, then looks up the payment, then checks the
// caller against it. A submitter enters on having declared the payment, without a permission,
// where the route admits submitters; others need to be staff with the given permission, or are
// turned away at once when only the submitter is admitted. On an empty result the refusal has been
// answered already, so callers must return without writing anything more.
std::optional<Found> findPayment(DemoState& state, const RecordedRequest& request,
                                 Responder& responder, const QString& permission,
                                 Admits admits = Admits::Staff)
{
    const auto user = state.authenticate(request, responder);
    if (!user)
        return std::nullopt;
    auto payment = state.findById(kPayments, request.params.value(QStringLiteral("payment")));
    // A request without the header is accepted, as the payment settles the company. A header
    // naming another company gets the same 404 as an unknown id.
    const QByteArray header = request.header("X-Tenant-ID");
    if (!payment
        || (!header.isEmpty()
            && QString::fromUtf8(header) != payment->value(u"tenant_id").toString())) {
        responder.detail(404, kPaymentNotFound);
        return std::nullopt;
    }
    const QString tenantId = payment->value(u"tenant_id").toString();
    // Tells whether this user declared the payment. On a Staff route it changes nothing: a
    // submitter who is also staff needs the permission there like anyone else.
    const bool submitter = payment->value(u"submitter_user_id").toString() == recordId(*user);
    // This check and the next stand in for those of enterTenant, which a submitter does not pass
    // through. They must come before the return below, or a resident whose session has left the
    // company, or whose company is closed, would still get in.
    if (admits != Admits::Staff && submitter && state.sessionLeftCompany(request, tenantId)) {
        responder.detail(401, account_access::kNoSession);
        return std::nullopt;
    }
    if (admits != Admits::Staff && submitter && !account_access::isCompanyOpen(state, tenantId)) {
        responder.detail(403, account_access::kCompanyClosed);
        return std::nullopt;
    }
    if (admits != Admits::Staff && submitter)
        return Found{TenantCaller{*user, tenantId}, std::move(*payment)};
    // A resident learns nothing of other people's payments, not even that they exist.
    if (admits == Admits::Submitter
        || (admits == Admits::StaffOrSubmitter && !isPlatformAdmin(*user)
            && !staffMembership(*user, tenantId))) {
        responder.detail(404, kPaymentNotFound);
        return std::nullopt;
    }
    // Reached on Staff routes, and on StaffOrSubmitter routes by platform admins and the company's
    // staff. Here a missing permission may be answered as such, because the caller is allowed to
    // know that the payment exists.
    auto caller = enterTenant(state, request, responder, tenantId, permission);
    if (!caller)
        return std::nullopt;
    return Found{std::move(*caller), std::move(*payment)};
}

// One history entry, stamped with the time of the call. Callers pass notes straight from value(),
// which is undefined for a missing key; it is turned into null here, since an undefined value
// would drop the note key from the entry.
QJsonObject event(const QString& action, const QString& actor, const QJsonValue& note = {})
{
    return {{QStringLiteral("action"), action},
            {QStringLiteral("actor_name"), actor},
            {QStringLiteral("occurred_at"), nowText()},
            {QStringLiteral("note"), note.isUndefined() ? QJsonValue(QJsonValue::Null) : note}};
}

// A QJsonArray taken from an object is a copy, so the longer history has to be inserted again.
// Only the object in hand changes; the caller still has to store it.
void addEvent(QJsonObject& payment, const QJsonObject& event)
{
    QJsonArray history = payment.value(u"history").toArray();
    history.append(event);
    payment.insert(QStringLiteral("history"), history);
}

// Accepts only a JSON boolean, so a missing value, "true" or 1 is answered with a field error and
// never taken for a rejection. The result has three cases: test it for being empty first, then
// dereference it for the decision, as a filled optional counts as true even when it holds false.
std::optional<bool> approveFlag(const QJsonObject& body, Responder& responder)
{
    if (!body.value(u"approve").isBool()) {
        fieldError(responder, QStringLiteral("body"), QStringLiteral("approve"),
                   QStringLiteral("Field required"));
        return std::nullopt;
    }
    return body.value(u"approve").toBool();
}

// The day a payment was made, in Istanbul.
QString paymentDay(const QJsonValue& paidAt)
{
    // The fixed shift of three hours decides the day near midnight: 22:30 UTC on 31 May is 01:30
    // on 1 June there, so the collection is dated 1 June. A time that cannot be read falls back to
    // today by the machine's clock.
    const auto instant = parseInstant(paidAt);
    return instant ? instant->toOffsetFromUtc(3 * 3600).date().toString(Qt::ISODate)
                   : QDate::currentDate().toString(Qt::ISODate);
}

// Settles a pending payment for good. All refusals come before the first change to the state, so a
// refused review leaves neither a collection nor a half-changed payment behind.
void reviewPayment(DemoState& state, const RecordedRequest& request, Responder& responder)
{
    auto found = findPayment(state, request, responder, kManage);
    if (!found)
        return;
    const auto body = jsonBody(request, responder);
    if (!body)
        return;
    const auto approve = approveFlag(*body, responder);
    if (!approve)
        return;
    auto& payment = found->payment;
    // Keeps a second review from booking the money twice: the first one moved the payment out of
    // the pending states.
    if (!isPending(payment)) {
        responder.detail(422, QStringLiteral("Bu ödeme bildirimi zaten sonuçlandırılmış."));
        return;
    }
    const QString reviewer = found->caller.fullName();
    if (*approve) {
        // A payment that waits for its receipt may be approved once one has arrived.
        if (payment.value(u"receipts").toArray().isEmpty()) {
            responder.detail(422, QStringLiteral("Dekont yüklenmemiş bir ödeme onaylanamaz."));
            return;
        }
        // The collection is what carries the money into the accounts; the payment is only the
        // claim. The two name each other, through payment_id here and collection_id on the
        // payment, and updateCollection and paymentView find the collection by the latter. The
        // idempotency key is built from the payment's id, so payment p7 gives "payment-p7".
        const QJsonObject collection{
            {QStringLiteral("id"), state.newId(QStringLiteral("col"))},
            {QStringLiteral("tenant_id"), payment.value(u"tenant_id")},
            {QStringLiteral("unit_id"), payment.value(u"unit_id")},
            {QStringLiteral("amount"), payment.value(u"amount")},
            {QStringLiteral("method"), payment.value(u"method")},
            {QStringLiteral("occurred_on"), paymentDay(payment.value(u"paid_at"))},
            {QStringLiteral("bank_reference"), payment.value(u"bank_reference")},
            {QStringLiteral("note"), QJsonValue::Null},
            {QStringLiteral("cash_account_id"), QJsonValue::Null},
            {QStringLiteral("payment_id"), recordId(payment)},
            {QStringLiteral("idempotency_key"), QString(u"payment-" + recordId(payment))},
            {QStringLiteral("created_at"), nowText()},
            {QStringLiteral("created_by_name"), reviewer}};
        // Stored before storeBalances runs below, which is given only the state and could not
        // count a collection that is not in it yet.
        state.collection(QStringLiteral("dues_collections")).append(collection);
        payment.insert(QStringLiteral("status"), QStringLiteral("APPROVED"));
        payment.insert(QStringLiteral("collection_id"), recordId(collection));
        addEvent(payment, event(QStringLiteral("Onaylandı"), reviewer));
    } else {
        // The reason is required because the resident reads it with the payment. One of blanks
        // only counts as missing.
        const QString reason = trimmed(body->value(u"rejection_reason"));
        if (reason.isEmpty()) {
            fieldError(responder, QStringLiteral("body"), QStringLiteral("rejection_reason"),
                       QStringLiteral("Red gerekçesi zorunludur."));
            return;
        }
        payment.insert(QStringLiteral("status"), QStringLiteral("REJECTED"));
        payment.insert(QStringLiteral("rejection_reason"), reason);
        addEvent(payment, event(QStringLiteral("Reddedildi"), reviewer, reason));
    }
    payment.insert(QStringLiteral("reviewed_by_name"), reviewer);
    payment.insert(QStringLiteral("reviewed_at"), nowText());
    // The order matters from here on: store the payment, then bring the balances up to date, then
    // send the notice, and build the answer last so that it shows the new status and accounts.
    state.replace(kPayments, payment);
    storeBalances(state);
    notices::paymentReviewed(state, payment);
    responder.json(paymentView(state, payment));
}

// Keeps the collection of an approved payment in step with an accepted change.
void updateCollection(DemoState& state, const QJsonObject& payment)
{
    // A pending or rejected payment has no collection, so nothing is found and nothing changes.
    // That lets acceptChange call this for payments in any status.
    auto collection = state.findById(QStringLiteral("dues_collections"),
                                     payment.value(u"collection_id").toString());
    if (!collection)
        return;
    // Only what an edit request can change and the collection also holds is copied. Payer names
    // live on the payment alone, and the method cannot be changed by a request.
    collection->insert(QStringLiteral("unit_id"), payment.value(u"unit_id"));
    collection->insert(QStringLiteral("amount"), payment.value(u"amount"));
    collection->insert(QStringLiteral("occurred_on"), paymentDay(payment.value(u"paid_at")));
    collection->insert(QStringLiteral("bank_reference"), payment.value(u"bank_reference"));
    state.replace(QStringLiteral("dues_collections"), *collection);
}

// Sets the current values aside, then puts the proposed ones in their place. The archive must be
// written first, as it copies from the same object that is overwritten next. The payment's status
// is left as it was: an approved payment stays approved with its new values. Payment and request
// are objects in the caller's hands, and the caller stores them; only the collection is stored
// from here.
void acceptChange(DemoState& state, QJsonObject& payment, const QJsonObject& request)
{
    QJsonArray archived = payment.value(u"archived_versions").toArray();
    // The number is taken before the append, so the first version is 1, and with two already
    // archived the next is 3. The old receipts move along as media entries and keep their files
    // reachable through the archive route.
    archived.append(
        QJsonObject{{QStringLiteral("id"), state.newId(QStringLiteral("av"))},
                    {QStringLiteral("edit_request_id"), recordId(request)},
                    {QStringLiteral("version_number"), archived.size() + 1},
                    {QStringLiteral("unit_id"), payment.value(u"unit_id")},
                    {QStringLiteral("amount"), payment.value(u"amount")},
                    {QStringLiteral("paid_at"), payment.value(u"paid_at")},
                    {QStringLiteral("bank_reference"), payment.value(u"bank_reference")},
                    {QStringLiteral("payer_first_name"), payment.value(u"payer_first_name")},
                    {QStringLiteral("payer_last_name"), payment.value(u"payer_last_name")},
                    {QStringLiteral("submitted_by"), payment.value(u"submitted_by")},
                    {QStringLiteral("original_created_at"), payment.value(u"created_at")},
                    {QStringLiteral("archived_at"), nowText()},
                    {QStringLiteral("media"), payment.value(u"receipts")}});
    payment.insert(QStringLiteral("archived_versions"), archived);
    // Unit, amount and time are part of each request made by createEditRequest, so they are taken
    // over without a check.
    payment.insert(QStringLiteral("unit_id"), request.value(u"proposed_unit_id"));
    payment.insert(QStringLiteral("amount"), request.value(u"proposed_amount"));
    payment.insert(QStringLiteral("paid_at"), request.value(u"proposed_paid_at"));
    // These three are optional in a request and null when left blank. Null keeps the present
    // value, so a request can replace a bank reference or name but not clear it.
    for (const auto* key : {"bank_reference", "payer_first_name", "payer_last_name"}) {
        const QString proposed = QStringLiteral("proposed_") + QLatin1String(key);
        if (!request.value(proposed).isNull())
            payment.insert(QLatin1String(key), request.value(proposed));
    }
    // A request that says which receipts stay replaces them by its files, even by none.
    if (request.value(u"kept_receipt_ids").isArray()
        || !request.value(u"media").toArray().isEmpty())
        payment.insert(QStringLiteral("receipts"), request.value(u"media"));
    // Comes after the inserts above because it copies from the payment as it now stands.
    updateCollection(state, payment);
}

// Decides one pending edit request. The edited request goes back into its array, the array into
// the payment and the payment into the state; skipping one of these steps would lose the decision.
void reviewEditRequest(DemoState& state, const RecordedRequest& request, Responder& responder)
{
    auto found = findPayment(state, request, responder, kManage);
    if (!found)
        return;
    auto& payment = found->payment;
    QJsonArray requests = payment.value(u"edit_requests").toArray();
    const QString requestId = request.params.value(QStringLiteral("request"));
    const auto at = std::find_if(requests.begin(), requests.end(), [&](const QJsonValue& value) {
        return recordId(value.toObject()) == requestId;
    });
    if (at == requests.end()) {
        responder.detail(404, kRequestNotFound);
        return;
    }
    // A position is kept rather than the iterator, because it stays usable for the replace at the
    // end.
    const qsizetype index = std::distance(requests.begin(), at);
    const auto body = jsonBody(request, responder);
    if (!body)
        return;
    const auto approve = approveFlag(*body, responder);
    if (!approve)
        return;
    QJsonObject edit = requests.at(index).toObject();
    // A request is decided once. Accepting it again would archive the new values as if they were
    // old ones.
    if (edit.value(u"status").toString() != u"PENDING") {
        responder.detail(422, QStringLiteral("Bu düzenleme talebi zaten sonuçlandırılmış."));
        return;
    }
    const QString reviewer = found->caller.fullName();
    if (*approve) {
        // The unit was checked when the request was made, but time has passed since then. It is
        // checked again before acceptChange, so that the payment cannot be moved to a unit that is
        // gone or belongs to another company.
        const auto unit =
            state.findById(QStringLiteral("units"), edit.value(u"proposed_unit_id").toString());
        if (!unit || unit->value(u"tenant_id") != payment.value(u"tenant_id")) {
            responder.detail(422, QStringLiteral("Önerilen bağımsız bölüm bulunamadı."));
            return;
        }
        acceptChange(state, payment, edit);
        edit.insert(QStringLiteral("status"), QStringLiteral("APPROVED"));
        addEvent(payment, event(QStringLiteral("Düzenleme talebi kabul edildi"), reviewer));
    } else {
        QString reason = trimmed(body->value(u"rejection_reason"));
        // Unlike the rejection of a payment, a reason is optional here, and a standard text fills
        // the gap so that the field is never empty after a rejection.
        if (reason.isEmpty())
            reason = QStringLiteral("Yönetim tarafından reddedildi.");
        edit.insert(QStringLiteral("status"), QStringLiteral("REJECTED"));
        edit.insert(QStringLiteral("rejection_reason"), reason);
        addEvent(payment, event(QStringLiteral("Düzenleme talebi reddedildi"), reviewer, reason));
    }
    edit.insert(QStringLiteral("reviewed_by_id"), recordId(found->caller.user));
    edit.insert(QStringLiteral("reviewed_by_name"), reviewer);
    edit.insert(QStringLiteral("reviewed_at"), nowText());
    requests.replace(index, edit);
    payment.insert(QStringLiteral("edit_requests"), requests);
    state.replace(kPayments, payment);
    // An accepted change can alter the amount, or move the money from one unit to another, so the
    // balances of both units may shift.
    storeBalances(state);
    responder.json(editRequestView(state, payment, edit));
}

// Finds an entry by id in any array of records. Besides media it also serves for archived versions
// and edit requests. A value that is no array is treated as empty, so lookups can be chained
// without checks between them.
std::optional<QJsonObject> findMedia(const QJsonValue& media, const QString& mediaId)
{
    for (const auto& value : media.toArray()) {
        if (recordId(value.toObject()) == mediaId)
            return value.toObject();
    }
    return std::nullopt;
}

// The media list a file route's path names within the payment.
using MediaOf = QJsonValue (*)(const QJsonObject& payment, const RecordedRequest& request);

// Shared by the four file routes. mediaOf picks the list within the payment and mediaKey names the
// path parameter with the entry's id; an empty mediaKey asks for the first entry. An unknown
// archive or request, an unknown entry and a lost file all end in the same 404.
void sendFile(DemoState& state, const RecordedRequest& request, Responder& responder,
              MediaOf mediaOf, const QString& mediaKey)
{
    const auto found = findPayment(state, request, responder, kRead, Admits::StaffOrSubmitter);
    if (!found)
        return;
    const QJsonValue media = mediaOf(found->payment, request);
    // The first entry is wrapped as an optional so that both outcomes of the choice have one type.
    // An empty list is tested for first, because first() needs an element.
    const auto item = mediaKey.isEmpty()
                          ? (media.toArray().isEmpty()
                                 ? std::nullopt
                                 : std::optional<QJsonObject>(media.toArray().first().toObject()))
                          : findMedia(media, request.params.value(mediaKey));
    const auto file = item ? storedFile(state, *item) : std::nullopt;
    if (!file) {
        responder.detail(404, kFileNotFound);
        return;
    }
    // Sent as raw bytes with the type noted at upload, not wrapped in JSON like the other answers.
    responder.raw(fileBytes(*file), 200, file->value(u"content_type").toString().toLatin1());
}

// Leaves the request unused; the parameter is there to fit MediaOf. Both receipt routes use this
// and differ only in whether they name an entry.
QJsonValue receiptsOf(const QJsonObject& payment, const RecordedRequest&)
{
    return payment.value(u"receipts");
}

// Takes two steps: the path's {archive} picks the version, and sendFile then looks for {media}
// within it. An unknown version gives a null value, which sendFile reads as an empty list.
QJsonValue archivedMediaOf(const QJsonObject& payment, const RecordedRequest& request)
{
    const auto version = findMedia(payment.value(u"archived_versions"),
                                   request.params.value(QStringLiteral("archive")));
    return version ? version->value(u"media") : QJsonValue();
}

// The same two steps for edit requests. Receipts the resident chose to keep are found here as
// well, since createEditRequest copies their entries into the request.
QJsonValue requestMediaOf(const QJsonObject& payment, const RecordedRequest& request)
{
    const auto edit =
        findMedia(payment.value(u"edit_requests"), request.params.value(QStringLiteral("request")));
    return edit ? edit->value(u"media") : QJsonValue();
}

// The file part "receipt" of a multipart body.
struct UploadedFile {
    // Empty when the part names no file; storeUpload then puts in a name of its own.
    QString fileName;
    // As the part's header has it, possibly with parameters after a semicolon. Those who use it
    // cut them off.
    QString contentType;
    QByteArray bytes;
};

// Splits the body at its delimiters and returns the first part that names the field. Each part is
// its headers, a blank line and the data, and it ends at the line break before the next delimiter.
// An empty result covers both a body that is not multipart and one without the field.
std::optional<UploadedFile> receiptPart(const RecordedRequest& request)
{
    const QByteArray type = request.header("Content-Type");
    const qsizetype at = type.indexOf("boundary=");
    if (at < 0)
        return std::nullopt;
    // Skips the 9 characters of "boundary=" and stops at a following parameter. The value may be
    // quoted, and in the body each delimiter has two dashes in front of it, so the quotes go and
    // the dashes are added.
    QByteArray boundary = type.mid(at + 9);
    if (boundary.contains(';'))
        boundary = boundary.left(boundary.indexOf(';'));
    boundary = QByteArray("--" + boundary.trimmed().replace("\"", ""));
    const QByteArray& body = request.body;
    for (qsizetype start = body.indexOf(boundary); start >= 0;) {
        // Skips the delimiter and the line break behind it. At the closing delimiter these 2 bytes
        // are its final dashes; no further delimiter follows, so the search below fails and ends
        // the loop.
        const qsizetype headersAt = start + boundary.size() + 2;
        const qsizetype next = body.indexOf(QByteArray("\r\n" + boundary), headersAt);
        const qsizetype dataAt = body.indexOf("\r\n\r\n", headersAt);
        // A blank line beyond the next delimiter would belong to a later part, so this part has no
        // end to its headers and the body is given up as malformed.
        if (next < 0 || dataAt < 0 || dataAt > next)
            return std::nullopt;
        const QByteArray headers = body.mid(headersAt, dataAt - headersAt);
        if (headers.contains("name=\"receipt\"")) {
            UploadedFile file;
            const qsizetype nameAt = headers.indexOf("filename=\"");
            if (nameAt >= 0) {
                // 10 is the length of the text searched for, its opening quote included. The name
                // runs up to the next quote.
                const qsizetype nameStart = nameAt + 10;
                file.fileName = QString::fromUtf8(
                    headers.mid(nameStart, headers.indexOf('"', nameStart) - nameStart));
            }
            // Splitting at the line feed leaves a carriage return on each line, which trimmed()
            // removes. The name of the header is compared in lower case, as header names may be
            // written in either case; 13 is its length with the colon.
            for (const auto& line : headers.split('\n')) {
                if (line.toLower().startsWith("content-type:"))
                    file.contentType = QString::fromLatin1(line.mid(13).trimmed());
            }
            // The data starts after the 4 bytes of the blank line. With dataAt at 100 and next at
            // 350 it begins at 104 and is 246 bytes long, without the line break that belongs to
            // the delimiter.
            file.bytes = body.mid(dataAt + 4, next - dataAt - 4);
            return file;
        }
        // Steps over the line break so that start points at a delimiter again, as the loop
        // expects.
        start = next + 2;
    }
    return std::nullopt;
}

// Receipts are PDF files or pictures of at most 10 MB. Answers 422 otherwise.
std::optional<UploadedFile> acceptedReceipt(const RecordedRequest& request, Responder& responder)
{
    // The checks run from the plainest fault to the largest: no part, no bytes, wrong type, too
    // big. Both upload handlers call this before they store anything.
    const auto file = receiptPart(request);
    if (!file) {
        fieldError(responder, QStringLiteral("body"), QStringLiteral("receipt"),
                   QStringLiteral("Field required"));
        return std::nullopt;
    }
    if (file->bytes.isEmpty()) {
        responder.detail(422, QStringLiteral("Dosya boş."));
        return std::nullopt;
    }
    // Parameters are cut off and case is ignored, so "Image/PNG; name=a" is judged as "image/png".
    // A part without a type gives an empty text and is refused.
    const QString type = file->contentType.section(u';', 0, 0).trimmed().toLower();
    if (type != u"application/pdf" && !type.startsWith(u"image/")) {
        responder.detail(422, QStringLiteral("Yalnızca PDF veya görsel dosyası yüklenebilir."));
        return std::nullopt;
    }
    // The limit is 10485760 bytes; a file of exactly that size is accepted.
    if (file->bytes.size() > 10 * 1024 * 1024) {
        responder.detail(422, QStringLiteral("Dosya çok büyük."));
        return std::nullopt;
    }
    return file;
}

// Keeps the file's bytes and returns the media entry that refers to them.
QJsonObject storeUpload(DemoState& state, const QString& prefix, const UploadedFile& file)
{
    // File and media entry get ids of their own, so that entries can be copied into requests and
    // archives while the bytes are kept once. The returned entry is not attached to anything yet:
    // the caller has to add it to a payment or request and store that, or the file cannot be
    // reached.
    const QString fileId = state.newId(QStringLiteral("file"));
    state.collection(QStringLiteral("payment_files"))
        .append(QJsonObject{
            {QStringLiteral("id"), fileId},
            {QStringLiteral("content_type"), file.contentType.section(u';', 0, 0).trimmed()},
            {QStringLiteral("base64"), QString::fromLatin1(file.bytes.toBase64())}});
    return {{QStringLiteral("id"), state.newId(prefix)},
            {QStringLiteral("original_filename"),
             file.fileName.isEmpty() ? QStringLiteral("dekont") : file.fileName},
            {QStringLiteral("file_id"), fileId},
            {QStringLiteral("created_at"), nowText()}};
}

// Adds a receipt to a pending payment, from the resident who declared it or from staff who may
// manage dues. It needs no storeBalances, because a pending payment has no collection yet.
void uploadReceipt(DemoState& state, const RecordedRequest& request, Responder& responder)
{
    auto found = findPayment(state, request, responder, kManage, Admits::StaffOrSubmitter);
    if (!found)
        return;
    auto& payment = found->payment;
    // Checked before the file is read and stored, so a refused upload leaves no file behind.
    if (!isPending(payment)) {
        responder.detail(422, QStringLiteral("Sonuçlanmış bir ödemeye dekont eklenemez."));
        return;
    }
    const auto file = acceptedReceipt(request, responder);
    if (!file)
        return;
    const QJsonObject media = storeUpload(state, QStringLiteral("rc"), *file);
    QJsonArray receipts = payment.value(u"receipts").toArray();
    receipts.append(media);
    payment.insert(QStringLiteral("receipts"), receipts);
    // With its first receipt the declaration goes to the management's review.
    payment.insert(QStringLiteral("status"), QStringLiteral("PENDING_REVIEW"));
    addEvent(payment, event(QStringLiteral("Dekont yüklendi"), found->caller.fullName(),
                            media.value(u"original_filename")));
    // The list, the status and the history entry are saved together by this one call. The answer
    // is the new receipt alone, in the form that mediaView gives it in the payment.
    state.replace(kPayments, payment);
    responder.json(mediaView(state, media), 201);
}

// Records what the resident wants changed and leaves the payment's own values as they are; they
// change only when reviewEditRequest accepts. Payments already decided may be asked about too. The
// permission passed to findPayment is not consulted, because with Admits::Submitter other callers
// are turned away before it would be.
void createEditRequest(DemoState& state, const RecordedRequest& request, Responder& responder)
{
    auto found = findPayment(state, request, responder, kRead, Admits::Submitter);
    if (!found)
        return;
    auto& payment = found->payment;
    const QJsonArray requests = payment.value(u"edit_requests").toArray();
    // At most one request waits at a time. The review replaces values outright, so with two
    // waiting the second would overwrite what the first had just changed.
    if (std::any_of(requests.begin(), requests.end(), [](const QJsonValue& value) {
            return value.toObject().value(u"status").toString() == u"PENDING";
        })) {
        responder.detail(409, QStringLiteral("Bu ödeme için incelemede bir düzenleme talebi var."));
        return;
    }
    const auto body = jsonBody(request, responder);
    if (!body)
        return;
    const QString unitId = body->value(u"proposed_unit_id").toString();
    const auto unit = state.findById(QStringLiteral("units"), unitId);
    // A unit of another company gets the same answer as one that does not exist.
    if (!unit || unit->value(u"tenant_id") != payment.value(u"tenant_id")) {
        fieldError(responder, QStringLiteral("body"), QStringLiteral("proposed_unit_id"),
                   QStringLiteral("Önerilen bağımsız bölüm bulunamadı."));
        return;
    }
    // As for a declaration: a payment moves only to a unit the asking resident holds now.
    if (!resident_links::livesIn(state, found->caller.user, payment.value(u"tenant_id").toString(),
                                 unitId)) {
        responder.detail(404, QStringLiteral("Bağımsız bölüm bulunamadı."));
        return;
    }
    // Comes before the conversion below and has already answered when it returns true, so the
    // handler only has to stop.
    if (kurus::refuseBeyondLimit(responder, QStringLiteral("proposed_amount"),
                                 body->value(u"proposed_amount")))
        return;
    const auto amount = kurus::fromRequest(body->value(u"proposed_amount"));
    // Zero and negative amounts are refused along with unreadable ones, as an accepted request
    // copies the amount into the payment and its collection.
    if (!amount || *amount <= 0) {
        fieldError(responder, QStringLiteral("body"), QStringLiteral("proposed_amount"),
                   QStringLiteral("Tutar sıfırdan büyük olmalıdır."));
        return;
    }
    const auto paidAt = parseInstant(body->value(u"proposed_paid_at"));
    if (!paidAt) {
        fieldError(responder, QStringLiteral("body"), QStringLiteral("proposed_paid_at"),
                   QStringLiteral("Ödeme zamanı geçerli bir tarih olmalıdır."));
        return;
    }
    // The list must be sent even when no receipt is kept. An empty list means that all present
    // receipts go, and that has to be said outright rather than inferred from a missing field.
    if (!body->value(u"kept_receipt_ids").isArray()) {
        fieldError(responder, QStringLiteral("body"), QStringLiteral("kept_receipt_ids"),
                   QStringLiteral("Field required"));
        return;
    }
    // The receipts kept are the request's first files; what the resident uploads follows.
    QJsonArray media;
    // Only ids among the payment's present receipts are taken; others are passed over without an
    // error. With receipts A and B, a kept list of B and a later upload C, the request ends up
    // with B and C, and those become the receipts if it is accepted.
    for (const auto& id : body->value(u"kept_receipt_ids").toArray()) {
        if (const auto kept = findMedia(payment.value(u"receipts"), id.toString()))
            media.append(*kept);
    }
    const QString now = nowText();
    // Amount and time are stored in the form the server writes, not as they were sent. The review
    // fields start as null so that a waiting request has the same keys as a decided one.
    const QJsonObject edit{{QStringLiteral("id"), state.newId(QStringLiteral("er"))},
                           {QStringLiteral("requested_by_user_id"), recordId(found->caller.user)},
                           {QStringLiteral("proposed_unit_id"), unitId},
                           {QStringLiteral("proposed_amount"), kurus::wireText(*amount)},
                           {QStringLiteral("proposed_paid_at"), instantText(*paidAt)},
                           {QStringLiteral("proposed_bank_reference"),
                            trimmedOrNull(body->value(u"proposed_bank_reference"))},
                           {QStringLiteral("proposed_payer_first_name"),
                            trimmedOrNull(body->value(u"proposed_payer_first_name"))},
                           {QStringLiteral("proposed_payer_last_name"),
                            trimmedOrNull(body->value(u"proposed_payer_last_name"))},
                           {QStringLiteral("note"), trimmedOrNull(body->value(u"note"))},
                           {QStringLiteral("status"), QStringLiteral("PENDING")},
                           {QStringLiteral("reviewed_by_id"), QJsonValue::Null},
                           {QStringLiteral("reviewed_by_name"), QJsonValue::Null},
                           {QStringLiteral("reviewed_at"), QJsonValue::Null},
                           {QStringLiteral("rejection_reason"), QJsonValue::Null},
                           {QStringLiteral("kept_receipt_ids"), body->value(u"kept_receipt_ids")},
                           {QStringLiteral("media"), media},
                           {QStringLiteral("created_at"), now}};
    // The array read at the top is constant, so the new request is added to a copy, which then
    // takes its place in the payment.
    QJsonArray all = requests;
    all.append(edit);
    payment.insert(QStringLiteral("edit_requests"), all);
    addEvent(payment, event(QStringLiteral("Düzenleme talebi oluşturuldu"),
                            found->caller.fullName(), edit.value(u"note")));
    state.replace(kPayments, payment);
    responder.json(editRequestView(state, payment, edit), 201);
}

// Adds one file to a waiting request, for the resident who made the payment. Files are sent one at
// a time after the request has been created, and each goes behind the receipts that were kept.
void uploadEditRequestMedia(DemoState& state, const RecordedRequest& request, Responder& responder)
{
    auto found = findPayment(state, request, responder, kRead, Admits::Submitter);
    if (!found)
        return;
    auto& payment = found->payment;
    QJsonArray requests = payment.value(u"edit_requests").toArray();
    const QString requestId = request.params.value(QStringLiteral("request"));
    const auto at = std::find_if(requests.begin(), requests.end(), [&](const QJsonValue& value) {
        return recordId(value.toObject()) == requestId;
    });
    if (at == requests.end()) {
        responder.detail(404, kRequestNotFound);
        return;
    }
    QJsonObject edit = at->toObject();
    // acceptChange copies the request's files into the payment at the moment of acceptance. A file
    // added later would never reach the receipts, so decided requests take no more.
    if (edit.value(u"status").toString() != u"PENDING") {
        responder.detail(422, QStringLiteral("Bu düzenleme talebi zaten sonuçlandırılmış."));
        return;
    }
    const auto file = acceptedReceipt(request, responder);
    if (!file)
        return;
    const QJsonObject media = storeUpload(state, QStringLiteral("em"), *file);
    QJsonArray files = edit.value(u"media").toArray();
    files.append(media);
    edit.insert(QStringLiteral("media"), files);
    // The position is worked out from the iterator while the array is still unchanged since the
    // search; an earlier change to it could make the iterator invalid.
    requests.replace(std::distance(requests.begin(), at), edit);
    payment.insert(QStringLiteral("edit_requests"), requests);
    state.replace(kPayments, payment);
    responder.json(mediaView(state, media), 201);
}

} // namespace
} // namespace payment_routes

// The same view for callers outside these routes, in the order of the given payments.
QJsonArray declaredPaymentViews(DemoState& state, const QList<QJsonObject>& payments)
{
    // Made once, before the loop, so that all the payments share its accounts. Asking for a view
    // per payment would replay the ledger each time.
    const RecordRoutes::View view = payment_routes::listedPaymentView();
    QJsonArray views;
    for (const auto& payment : payments)
        views.append(view(state, payment));
    return views;
}

// Sets up the list and single record through the shared record routes and adds the rest by hand.
// The handlers keep a reference to the state, so it must live as long as the server answers
// requests.
void registerPaymentRoutes(DevHttpServer& server, DemoState& state)
{
    using namespace payment_routes;
    // The single view is wrapped in a lambda because paymentView is overloaded and its bare name
    // would not say which one is meant. listView receives the function that makes a view, not a
    // finished view, so that a list can start with accounts of its own.
    registerRecordRoutes(
        server, state,
        {.path = QStringLiteral("/dues/payments"),
         .collection = kPayments,
         .managePermission = kManage,
         .notFound = kPaymentNotFound,
         .readPermission = kRead,
         .view = [](DemoState& demo,
                    const QJsonObject& payment) { return paymentView(demo, payment); },
         .listed = true,
         .listFilter =
             [&state](const RecordedRequest& request) { return paymentFilter(state, request); },
         .listOrder =
             [](const QJsonObject& a, const QJsonObject& b) {
                 // Newest first. The times are compared as text, which gives the order in time as
                 // long as they are written in one format.
                 return a.value(u"created_at").toString() > b.value(u"created_at").toString();
             },
         .listView = listedPaymentView,
         .readable = true});
    // After the record routes, so that it wins over their {id}.
    ApiRoutes routes(server, state);
    routes.add("GET", QStringLiteral("/dues/payments/summary"), declarationsSummary);
    routes.add("POST", QStringLiteral("/finance/payments/{payment}/review"), reviewPayment);
    routes.add("POST", QStringLiteral("/finance/payments/{payment}/receipt"), uploadReceipt);
    routes.add("POST", QStringLiteral("/finance/payments/{payment}/edit-requests"),
               createEditRequest);
    routes.add("POST", QStringLiteral("/finance/payments/{payment}/edit-requests/{request}/media"),
               uploadEditRequestMedia);
    routes.add("POST", QStringLiteral("/finance/payments/{payment}/edit-requests/{request}/review"),
               reviewEditRequest);
    // Binds a path to sendFile with its list and key. The inner lambda copies both, because it
    // runs long after this helper is gone; routes is used only while registering and may be a
    // reference.
    const auto file = [&routes](const QString& path, MediaOf mediaOf, const QString& mediaKey) {
        routes.add("GET", path,
                   [mediaOf, mediaKey](DemoState& demo, const RecordedRequest& request,
                                       Responder& responder) {
                       sendFile(demo, request, responder, mediaOf, mediaKey);
                   });
    };
    // Passes no key, so the first receipt is sent: the one that the receipt_ fields of paymentView
    // describe.
    file(QStringLiteral("/finance/payments/{payment}/receipt/file"), receiptsOf, QString());
    file(QStringLiteral("/finance/payments/{payment}/receipts/{receipt}/file"), receiptsOf,
         QStringLiteral("receipt"));
    // Here and in the next route two ids follow the payment: mediaOf reads the first, and the key
    // given here names the second.
    file(QStringLiteral("/finance/payments/{payment}/archives/{archive}/media/{media}/file"),
         archivedMediaOf, QStringLiteral("media"));
    file(QStringLiteral("/finance/payments/{payment}/edit-requests/{request}/media/{media}/file"),
         requestMediaOf, QStringLiteral("media"));
}

} // namespace devservice
