/*
 * Serves a company's service contracts from the demo state: live and archived lists, creation,
 * archiving, restoring, and the adding of contacts, receivables, payments and staff. A contract is
 * one JSON record with its entries as nested arrays, so a change edits a copy of the whole record
 * and puts it back with state.replace. What payments settle is not stored: contractView works out
 * remaining amounts, statuses and totals anew whenever a contract is shown. Helpers that refuse a
 * request write the error answer themselves and return an empty optional, so their caller must
 * return at once without answering again.
 */
#include "demo/service_contract_routes.h"

#include "demo/demo_state.h"
#include "demo/kit/api_routes.h"
#include "demo/kit/kurus.h"
#include "demo/kit/tenant_scope.h"
#include "server/dev_http_server.h"

#include <algorithm>
#include <QDate>
#include <QJsonArray>

namespace devservice {

namespace service_contract_routes {

using namespace tenant_scope;

namespace {

const QString kContracts = QStringLiteral("service_contracts");
// Also answers when the contract exists but is in the wrong state for the call, so an archived one
// looks absent to every change but restore.
const QString kNotFound = QStringLiteral("Sözleşme bulunamadı.");
// Passed by the routes that write; the two lists ask for no permission by name.
const QString kManage = QStringLiteral("company_operations.manage");
// A cycle added here also needs its number of months in createContract, where an unlisted one
// would count as a single month.
const QStringList kCycles{QStringLiteral("MONTHLY"), QStringLiteral("YEARLY"),
                          QStringLiteral("CUSTOM")};
const QStringList kMethods{QStringLiteral("BANK_TRANSFER"), QStringLiteral("CASH"),
                           QStringLiteral("OTHER")};

// A record without the flag reads as false and so counts as live.
bool isArchived(const QJsonObject& contract)
{
    return contract.value(u"is_archived").toBool();
}

// The type must match exactly; a contract without services offers nothing.
bool offers(const QJsonObject& contract, const QString& serviceType)
{
    const QJsonArray services = contract.value(u"services").toArray();
    return std::any_of(services.begin(), services.end(), [&](const QJsonValue& service) {
        return service.toObject().value(u"service_type").toString() == serviceType;
    });
}

// Keeps the date part of an ISO text, so "2024-03-05T10:00:00" becomes "2024-03-05". Such texts
// sort in date order when compared as plain strings; a missing value becomes empty and sorts
// first.
QString dayOf(const QJsonValue& value)
{
    return value.toString().left(10);
}

// The contract as the service shows it: its property named, its receivables settled by its
// payments (a payment booked against a receivable first, the rest oldest due first) and its
// totals, all in whole kuruş.
QJsonObject contractView(DemoState& state, const QJsonObject& stored)
{
    QJsonObject contract = stored;
    const auto property =
        state.findById(QStringLiteral("properties"), stored.value(u"property_id").toString());
    // The key is present even when no property is found; its value is null then.
    contract.insert(QStringLiteral("property_name"),
                    property ? property->value(u"name") : QJsonValue(QJsonValue::Null));

    QList<QJsonObject> receivables;
    for (const auto& value : stored.value(u"receivables").toArray())
        receivables.append(value.toObject());
    // Fixes the order in which unassigned money is handed out below as well as the order shown.
    // The stable sort keeps receivables due on the same day as they were recorded.
    std::stable_sort(receivables.begin(), receivables.end(),
                     [](const QJsonObject& a, const QJsonObject& b) {
                         return dayOf(a.value(u"due_date")) < dayOf(b.value(u"due_date"));
                     });
    // What is still owed on each receivable, matched to the list by index, so it can only be
    // filled after the sort.
    QList<qint64> open;
    qint64 totalReceivable = 0;
    for (const QJsonObject& receivable : std::as_const(receivables)) {
        open.append(kurus::fromStored(receivable.value(u"amount")));
        totalReceivable += open.last();
    }
    qint64 totalPaid = 0;
    qint64 unassigned = 0;
    // First pass: each payment goes to the receivable it names. It must finish for all payments
    // before loose money is spread, or an unassigned payment could use up a receivable that a
    // later payment is booked against.
    for (const auto& value : stored.value(u"payments").toArray()) {
        const QJsonObject payment = value.toObject();
        qint64 amount = kurus::fromStored(payment.value(u"amount"));
        totalPaid += amount;
        const QString target = payment.value(u"receivable_id").toString();
        for (qsizetype i = 0; i < receivables.size() && !target.isEmpty(); ++i) {
            if (receivables.at(i).value(u"id").toString() == target) {
                // Taking no more than is open keeps the remainder from going below zero. A payment
                // of 150 booked against a receivable of 100 takes 100 here and leaves 50.
                const qint64 taken = std::min(amount, open.at(i));
                open[i] -= taken;
                amount -= taken;
            }
        }
        // Collects payments without a receivable, those whose receivable is not in the list, and
        // whatever a booked payment had left over.
        unassigned += amount;
    }
    QJsonArray shown;
    // Second pass: loose money fills the receivables from the oldest on. With 100 and 80 open and
    // 130 loose, the first is PAID and the second keeps 50 and is PARTIAL. Money left after the
    // last one appears only in the balance.
    for (qsizetype i = 0; i < receivables.size(); ++i) {
        const qint64 taken = std::min(unassigned, open.at(i));
        open[i] -= taken;
        unassigned -= taken;
        QJsonObject receivable = receivables.at(i);
        const qint64 amount = kurus::fromStored(receivable.value(u"amount"));
        receivable.insert(QStringLiteral("remaining_amount"), kurus::wireText(open.at(i)));
        // Zero is tested first, so a receivable whose amount is itself zero counts as PAID rather
        // than UNPAID.
        receivable.insert(QStringLiteral("payment_status"), open.at(i) == 0 ? QStringLiteral("PAID")
                                                            : open.at(i) == amount
                                                                ? QStringLiteral("UNPAID")
                                                                : QStringLiteral("PARTIAL"));
        receivable.insert(QStringLiteral("amount"), kurus::wireText(amount));
        shown.append(receivable);
    }
    contract.insert(QStringLiteral("receivables"), shown);
    contract.insert(QStringLiteral("total_receivable"), kurus::wireText(totalReceivable));
    contract.insert(QStringLiteral("total_paid"), kurus::wireText(totalPaid));
    // Goes negative when more was paid than is owed: 100 receivable and 130 paid give -30.
    contract.insert(QStringLiteral("balance"), kurus::wireText(totalReceivable - totalPaid));
    // The view is for answers only. Storing it would lose the company and the archive flag, which
    // the lists and the change routes depend on.
    contract.remove(QStringLiteral("tenant_id"));
    contract.remove(QStringLiteral("is_archived"));
    return contract;
}

// Keeps a contract when its company, its archive state and, if the query names one, its service
// type all match. An absent or empty service_type lists every type.
void listContracts(DemoState& state, const RecordedRequest& request, Responder& responder,
                   bool archived)
{
    const auto caller = enterQueryTenant(state, request, responder);
    if (!caller)
        return;
    const QString serviceType = request.queryValue(QStringLiteral("service_type"));
    QJsonArray listed;
    for (const auto& value : state.collection(kContracts)) {
        const QJsonObject contract = value.toObject();
        if (contract.value(u"tenant_id").toString() == caller->tenantId
            && isArchived(contract) == archived
            && (serviceType.isEmpty() || offers(contract, serviceType)))
            listed.append(contractView(state, contract));
    }
    responder.json(listed);
}

void listLive(DemoState& state, const RecordedRequest& request, Responder& responder)
{
    listContracts(state, request, responder, false);
}

void listArchived(DemoState& state, const RecordedRequest& request, Responder& responder)
{
    listContracts(state, request, responder, true);
}

// Returns the trimmed text, so callers store it without surrounding blanks.
std::optional<QString> requiredText(const QJsonObject& body, const QString& key,
                                    const QString& message, Responder& responder)
{
    if (isBlank(body.value(key))) {
        fieldError(responder, QStringLiteral("body"), key, message);
        return std::nullopt;
    }
    return trimmed(body.value(key));
}

// Parses and writes the date again, so stored days share one form and can be compared as text. A
// missing value or an impossible day such as "2024-02-30" is refused.
std::optional<QString> requiredDay(const QJsonObject& body, const QString& key,
                                   Responder& responder)
{
    const QDate day = QDate::fromString(body.value(key).toString(), Qt::ISODate);
    if (!day.isValid()) {
        fieldError(responder, QStringLiteral("body"), key,
                   QStringLiteral("Geçerli bir tarih girin."));
        return std::nullopt;
    }
    return day.toString(Qt::ISODate);
}

std::optional<qint64> requiredAmount(const QJsonObject& body, const QString& key,
                                     Responder& responder)
{
    // Runs before the conversion and has already answered when it returns true, so no second error
    // may follow.
    if (kurus::refuseBeyondLimit(responder, key, body.value(key)))
        return std::nullopt;
    const auto amount = kurus::fromRequest(body.value(key));
    // Zero and negative amounts are refused like unreadable ones; contractView's min arithmetic
    // counts on amounts that are not negative.
    if (!amount || *amount <= 0) {
        fieldError(responder, QStringLiteral("body"), key,
                   QStringLiteral("Geçerli bir tutar girin."));
        return std::nullopt;
    }
    return amount;
}

// Every check comes before the append at the end, so a refused request leaves the collection as it
// was.
void createContract(DemoState& state, const RecordedRequest& request, Responder& responder)
{
    const auto caller = enterQueryTenant(state, request, responder, kManage);
    if (!caller)
        return;
    const auto body = jsonBody(request, responder);
    if (!body)
        return;
    const auto client = requiredText(*body, QStringLiteral("client_name"),
                                     QStringLiteral("Müşteri adı zorunludur."), responder);
    if (!client)
        return;
    const auto location = requiredText(*body, QStringLiteral("location_name"),
                                       QStringLiteral("Lokasyon zorunludur."), responder);
    if (!location)
        return;
    const auto start = requiredDay(*body, QStringLiteral("start_date"), responder);
    if (!start)
        return;
    // A missing cycle, or one that is not a string, becomes MONTHLY; only a string outside the
    // list is refused.
    const QString cycle = body->value(u"billing_cycle").toString(QStringLiteral("MONTHLY"));
    if (!kCycles.contains(cycle)) {
        fieldError(responder, QStringLiteral("body"), QStringLiteral("billing_cycle"),
                   QStringLiteral("Geçersiz faturalama dönemi."));
        return;
    }
    // Falls back to 1 when missing or not a whole number. It is not refused when out of range but
    // clamped on storing: 31 becomes 28, a day every month has, and 0 becomes 1.
    const int billingDay = body->value(u"billing_day").toInt(1);
    // Drawn before the services are read because their ids, and the first contact's, are built
    // from it.
    const QString id = state.newId(QStringLiteral("sc"));
    QJsonArray services;
    qint64 periodTotal = 0;
    for (const auto& value : body->value(u"services").toArray()) {
        const QJsonObject service = value.toObject();
        if (kurus::refuseBeyondLimit(responder, QStringLiteral("period_fee"),
                                     service.value(u"period_fee")))
            return;
        const auto fee = kurus::fromRequest(service.value(u"period_fee"));
        if (!fee || *fee <= 0) {
            fieldError(responder, QStringLiteral("body"), QStringLiteral("period_fee"),
                       QStringLiteral("Dönem bedeli sıfırdan büyük olmalıdır."));
            return;
        }
        periodTotal += *fee;
        // A yearly fee is twelve months, a custom period three; the monthly fee follows.
        const qint64 months = cycle == u"YEARLY" ? 12 : cycle == u"CUSTOM" ? 3 : 1;
        // The division drops the remainder: a yearly fee of 100000 kuruş gives 8333 a month, and
        // twelve of those make 99996. The period fee is therefore stored beside it as the exact
        // figure. Ids count from 1, since the size is read before the append.
        services.append(
            QJsonObject{{QStringLiteral("id"),
                         QString(id + QStringLiteral("-i") + QString::number(services.size() + 1))},
                        {QStringLiteral("service_type"), service.value(u"service_type").toString()},
                        {QStringLiteral("monthly_fee"), kurus::wireText(*fee / months)},
                        {QStringLiteral("period_fee"), kurus::wireText(*fee)}});
    }
    // Checked after the loop, so a missing list, an empty one and a value that is no array all end
    // here.
    if (services.isEmpty()) {
        fieldError(responder, QStringLiteral("body"), QStringLiteral("services"),
                   QStringLiteral("En az bir hizmet seçilmelidir."));
        return;
    }
    // Adds up the rounded fees of the services instead of dividing the period total, so the sum
    // agrees with the lines shown. Two yearly fees of 18 kuruş give 1 + 1 = 2, where 36 / 12 would
    // give 3.
    qint64 monthly = 0;
    for (const auto& service : std::as_const(services))
        monthly += kurus::fromStored(service.toObject().value(u"monthly_fee"));
    QJsonArray contacts;
    const QJsonObject primary = body->value(u"primary_contact").toObject();
    // The contact is optional: without a first name it is left out without an error, even if other
    // fields are filled. When given, it starts as the primary one.
    if (!isBlank(primary.value(u"first_name"))) {
        contacts.append(
            QJsonObject{{QStringLiteral("id"), QString(id + QStringLiteral("-c1"))},
                        {QStringLiteral("first_name"), trimmed(primary.value(u"first_name"))},
                        {QStringLiteral("last_name"), trimmedOrNull(primary.value(u"last_name"))},
                        {QStringLiteral("title"), trimmedOrNull(primary.value(u"title"))},
                        {QStringLiteral("phone_e164"), trimmedOrNull(primary.value(u"phone_e164"))},
                        {QStringLiteral("email"), trimmedOrNull(primary.value(u"email"))},
                        {QStringLiteral("is_primary"), true}});
    }
    // The stored form, with tenant_id and is_archived that contractView strips from answers.
    // Archiving is kept apart from status, so an archived contract still says ACTIVE.
    const QJsonObject contract{{QStringLiteral("id"), id},
                               {QStringLiteral("tenant_id"), caller->tenantId},
                               {QStringLiteral("property_id"), QJsonValue::Null},
                               {QStringLiteral("client_name"), *client},
                               {QStringLiteral("location_name"), *location},
                               {QStringLiteral("address"), trimmedOrNull(body->value(u"address"))},
                               {QStringLiteral("status"), QStringLiteral("ACTIVE")},
                               {QStringLiteral("start_date"), *start},
                               {QStringLiteral("end_date"), QJsonValue::Null},
                               {QStringLiteral("billing_day"), std::clamp(billingDay, 1, 28)},
                               {QStringLiteral("billing_cycle"), cycle},
                               {QStringLiteral("period_fee"), kurus::wireText(periodTotal)},
                               {QStringLiteral("monthly_fee"), kurus::wireText(monthly)},
                               {QStringLiteral("notes"), QJsonValue::Null},
                               {QStringLiteral("services"), services},
                               {QStringLiteral("contacts"), contacts},
                               {QStringLiteral("receivables"), QJsonArray()},
                               {QStringLiteral("payments"), QJsonArray()},
                               {QStringLiteral("staff"), QJsonArray()},
                               {QStringLiteral("is_archived"), false}};
    state.collection(kContracts).append(contract);
    responder.json(contractView(state, contract), 201);
}

// The contract the path names among the company's own, whatever the caller may do with it.
std::optional<std::pair<TenantCaller, QJsonObject>>
ownContract(DemoState& state, const RecordedRequest& request, Responder& responder)
{
    auto caller = enterQueryTenant(state, request, responder, kManage);
    if (!caller)
        return std::nullopt;
    // Archived contracts are returned too, since restoring needs them; each caller has to test the
    // archive state itself.
    auto contract = findOwnRecord(state, kContracts, request.params.value(QStringLiteral("id")),
                                  caller->tenantId, responder, kNotFound);
    if (!contract)
        return std::nullopt;
    return std::pair{std::move(*caller), std::move(*contract)};
}

void archiveContract(DemoState& state, const RecordedRequest& request, Responder& responder)
{
    auto found = ownContract(state, request, responder);
    if (!found)
        return;
    // Archiving twice is refused: the second call gets 404, not another 204.
    if (isArchived(found->second))
        return responder.detail(404, kNotFound);
    // Only the flag changes, so entries and payments are still there after a restore. The record
    // is a copy and the change counts only once it is replaced.
    found->second.insert(QStringLiteral("is_archived"), true);
    state.replace(kContracts, found->second);
    responder.empty(204);
}

void restoreContract(DemoState& state, const RecordedRequest& request, Responder& responder)
{
    auto found = ownContract(state, request, responder);
    if (!found)
        return;
    // Only an archived contract can be restored; a live one answers 404.
    if (!isArchived(found->second))
        return responder.detail(404, kNotFound);
    found->second.insert(QStringLiteral("is_archived"), false);
    state.replace(kContracts, found->second);
    responder.json(contractView(state, found->second));
}

// The name of one of the company's employees; none for anyone else.
std::optional<QString> employeeName(DemoState& state, const QString& tenantId,
                                    const QString& employeeId)
{
    // An employee of another company is treated the same as an unknown id, so the answer does not
    // reveal that the record exists.
    const auto employee = state.findById(QStringLiteral("employees"), employeeId);
    if (!employee || employee->value(u"tenant_id").toString() != tenantId)
        return std::nullopt;
    // The full name wins; the first and last names are joined only when it is empty.
    const QString full = employee->value(u"full_name").toString();
    return full.isEmpty() ? employee->value(u"first_name").toString() + u' '
                                + employee->value(u"last_name").toString()
                          : full;
}

// Adds one entry of `key` built from the body; answers 4xx itself and returns nothing then.
std::optional<QJsonObject> newEntry(DemoState& state, const QString& key, const QString& entryId,
                                    const TenantCaller& caller, const QJsonObject& contract,
                                    const QJsonObject& body, Responder& responder)
{
    // In every branch the first failed check answers and ends the call, so a body with several
    // errors reports just one.
    if (key == u"contacts") {
        const auto first = requiredText(body, QStringLiteral("first_name"),
                                        QStringLiteral("Ad zorunludur."), responder);
        if (!first)
            return std::nullopt;
        return QJsonObject{{QStringLiteral("id"), entryId},
                           {QStringLiteral("first_name"), *first},
                           {QStringLiteral("last_name"), trimmedOrNull(body.value(u"last_name"))},
                           {QStringLiteral("title"), trimmedOrNull(body.value(u"title"))},
                           {QStringLiteral("phone_e164"), trimmedOrNull(body.value(u"phone_e164"))},
                           {QStringLiteral("email"), trimmedOrNull(body.value(u"email"))},
                           {QStringLiteral("is_primary"), body.value(u"is_primary").toBool()}};
    }
    if (key == u"receivables") {
        const auto amount = requiredAmount(body, QStringLiteral("amount"), responder);
        if (!amount)
            return std::nullopt;
        const auto due = requiredDay(body, QStringLiteral("due_date"), responder);
        if (!due)
            return std::nullopt;
        // A missing or non-numeric month reads as 0 and is caught by the range check.
        const int month = body.value(u"month").toInt();
        if (month < 1 || month > 12) {
            fieldError(responder, QStringLiteral("body"), QStringLiteral("month"),
                       QStringLiteral("Geçerli bir ay seçin."));
            return std::nullopt;
        }
        // The period bounds are taken over as sent; one missing from the body leaves its key out
        // of the entry.
        return QJsonObject{{QStringLiteral("id"), entryId},
                           {QStringLiteral("year"), body.value(u"year").toInt()},
                           {QStringLiteral("month"), month},
                           {QStringLiteral("description"), trimmed(body.value(u"description"))},
                           {QStringLiteral("amount"), kurus::wireText(*amount)},
                           {QStringLiteral("due_date"), *due},
                           {QStringLiteral("period_start"), body.value(u"period_start")},
                           {QStringLiteral("period_end"), body.value(u"period_end")}};
    }
    if (key == u"payments") {
        const auto amount = requiredAmount(body, QStringLiteral("amount"), responder);
        if (!amount)
            return std::nullopt;
        const auto paid = requiredDay(body, QStringLiteral("paid_on"), responder);
        if (!paid)
            return std::nullopt;
        const QString method = body.value(u"method").toString();
        if (!kMethods.contains(method)) {
            fieldError(responder, QStringLiteral("body"), QStringLiteral("method"),
                       QStringLiteral("Geçersiz ödeme yöntemi."));
            return std::nullopt;
        }
        const QString receivableId = body.value(u"receivable_id").toString();
        const QJsonArray receivables = contract.value(u"receivables").toArray();
        // A named receivable must belong to this same contract. None at all is allowed:
        // contractView then spreads the payment over the oldest open receivables. The amount is
        // not compared with what is open, as any excess is spread the same way.
        if (!receivableId.isEmpty()
            && std::none_of(receivables.begin(), receivables.end(), [&](const QJsonValue& r) {
                   return r.toObject().value(u"id").toString() == receivableId;
               })) {
            fieldError(responder, QStringLiteral("body"), QStringLiteral("receivable_id"),
                       QStringLiteral("Alacak kaydı bulunamadı."));
            return std::nullopt;
        }
        return QJsonObject{
            {QStringLiteral("id"), entryId},
            {QStringLiteral("receivable_id"),
             receivableId.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(receivableId)},
            {QStringLiteral("amount"), kurus::wireText(*amount)},
            {QStringLiteral("paid_on"), *paid},
            {QStringLiteral("method"), method},
            {QStringLiteral("reference_no"), trimmedOrNull(body.value(u"reference_no"))},
            {QStringLiteral("note"), trimmedOrNull(body.value(u"note"))}};
    }
    // Reached for every key not handled above, which today is staff alone; a new kind of entry
    // needs its own branch before this point.
    const QString employeeId = body.value(u"employee_id").toString();
    const auto name = employeeName(state, caller.tenantId, employeeId);
    if (!name) {
        responder.detail(404, QStringLiteral("Personel bulunamadı."));
        return std::nullopt;
    }
    const auto starts = requiredDay(body, QStringLiteral("starts_on"), responder);
    if (!starts)
        return std::nullopt;
    // The name is copied as it is now, so a later change to the employee does not alter this
    // entry. The assignment starts without an end date.
    return QJsonObject{{QStringLiteral("id"), entryId},
                       {QStringLiteral("employee_id"), employeeId},
                       {QStringLiteral("service_type"), body.value(u"service_type").toString()},
                       {QStringLiteral("staff_name"), *name},
                       {QStringLiteral("starts_on"), *starts},
                       {QStringLiteral("ends_on"), QJsonValue::Null},
                       {QStringLiteral("note"), trimmedOrNull(body.value(u"note"))}};
}

// Makes the handler for one of the contract's lists. The key is captured by value because the
// handler is called long after the reference passed in has gone.
ApiRoutes::Handler contractAction(const QString& key)
{
    return [key](DemoState& state, const RecordedRequest& request, Responder& responder) {
        auto change = beginRecordChange(state, request, responder, kManage, kContracts, kNotFound);
        if (!change)
            return;
        // An archived contract takes no new entries until it is restored.
        if (isArchived(change->record))
            return responder.detail(404, kNotFound);
        // The id prefix is the key's first two letters, "co", "re", "pa" or "st", which differ for
        // the four lists.
        const auto entry = newEntry(state, key, state.newId(key.left(2)), change->caller,
                                    change->record, change->body, responder);
        if (!entry)
            return;
        // A missing list reads as an empty array, so the first entry creates it.
        QJsonArray entries = change->record.value(key).toArray();
        // Runs before the append, so the new contact is not cleared with the rest. A contact that
        // is not primary leaves the others as they are.
        if (key == u"contacts" && entry->value(u"is_primary").toBool()) {
            // One primary contact: a new primary one takes over.
            for (qsizetype i = 0; i < entries.size(); ++i) {
                QJsonObject contact = entries.at(i).toObject();
                contact.insert(QStringLiteral("is_primary"), false);
                // The object above is a copy, so it has to be written back into the array.
                entries[i] = contact;
            }
        }
        entries.append(*entry);
        change->record.insert(key, entries);
        state.replace(kContracts, change->record);
        // Answers with the whole contract, so a new payment or receivable shows its effect on the
        // statuses and the balance at once.
        responder.json(contractView(state, change->record));
    };
}

} // namespace

} // namespace service_contract_routes

void registerServiceContractRoutes(DevHttpServer& server, DemoState& state)
{
    using namespace service_contract_routes;
    ApiRoutes routes(server, state);
    routes.add("GET", QStringLiteral("/service-contracts"), listLive);
    routes.add("GET", QStringLiteral("/service-contracts/trash"), listArchived);
    routes.add("POST", QStringLiteral("/service-contracts"), createContract);
    routes.add("DELETE", QStringLiteral("/service-contracts/{id}"), archiveContract);
    routes.add("POST", QStringLiteral("/service-contracts/{id}/restore"), restoreContract);
    // Each name serves as the last path segment, as the key of the list in the record and as the
    // branch chosen in newEntry, so the three must stay the same.
    for (const QString& key : {QStringLiteral("contacts"), QStringLiteral("receivables"),
                               QStringLiteral("payments"), QStringLiteral("staff")})
        routes.add("POST", QStringLiteral("/service-contracts/{id}/") + key, contractAction(key));
}

} // namespace devservice
