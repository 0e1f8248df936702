/*
 * Handles the write requests for a company's offices, subscriptions and their bills, expenses,
 * vehicles, vendors, contracts and fixed assets. A handler settles the caller and tenant first,
 * then reads the JSON body, checks it, and only after that writes to the DemoState collections and
 * answers. The checking helpers send the error answer themselves and return false or an empty
 * optional, so a handler must stop at the first failure and add no second answer. The collections
 * are the shared state: paid bills, fuel purchases and maintenance also append a row to
 * company_expenses, and the last two can move the vehicle's kilometre figures. Stored rows carry
 * tenant_id for the ownership checks, and it is taken off records before they are sent back.
 */
#include "demo/office_expense_routes.h"

#include "demo/company_operations_routes.h"
#include "demo/demo_state.h"
#include "demo/kit/api_routes.h"
#include "demo/kit/kurus.h"
#include "demo/kit/tenant_scope.h"
#include "server/dev_http_server.h"

#include <QDate>

using namespace Qt::StringLiterals;

namespace devservice {

namespace office_expense_routes {

using namespace tenant_scope;

namespace {

// The permission each handler below passes to enterQueryTenant or beginRecordChange, so changing
// it moves the requirement for all of these routes at once.
const QString kRecordManage = QStringLiteral("company_operations.manage");
const QString kRecordNotFound = QStringLiteral("Kayıt bulunamadı.");
// Collection names tie the handlers together: createSubscription appends under the same name
// createBill later searches, and createVehicle does the same for createFuel and createMaintenance.
// A changed spelling must reach both sides.
const QString kRecordOffices = QStringLiteral("company_offices");
const QString kRecordSubscriptions = QStringLiteral("office_subscriptions");
const QString kRecordBills = QStringLiteral("subscription_bills");
const QString kRecordExpenses = QStringLiteral("company_expenses");
const QString kRecordRequired = QStringLiteral("Bu alan zorunludur.");
const QString kRecordVehicles = QStringLiteral("company_vehicles");

// An explicit null keeps the key in the stored record. Inserting an Undefined value into a
// QJsonObject would drop the key instead, which is a different answer for a client that expects
// it.
QJsonValue recordNull()
{
    return QJsonValue(QJsonValue::Null);
}

// The office's own keys of a body; anything the service sets itself is left out.
bool applyOffice(DemoState& state, const QString& tenantId, const QJsonObject& body,
                 QJsonObject& office, Responder& responder)
{
    // All checks come before the first insert, so a refused body leaves the office as it was and
    // no other office loses its headquarters mark. The minimum is two characters after trimming: "
    // A " is refused, "Ev" passes.
    for (const auto* key : {"name", "address_line", "city"}) {
        if (trimmed(body.value(QLatin1String(key))).size() < 2) {
            fieldError(responder, QStringLiteral("body"), QLatin1String(key), kRecordRequired);
            return false;
        }
    }
    // Only the two exact spellings pass, so "rented" in lower case is refused. From here on this
    // flag decides whether the rental fields are read from the body or stored as null.
    const bool rented = body.value(u"occupancy_type").toString() == u"RENTED";
    if (!rented && body.value(u"occupancy_type").toString() != u"OWNED") {
        fieldError(responder, QStringLiteral("body"), QStringLiteral("occupancy_type"),
                   QStringLiteral("Geçersiz kullanım şekli."));
        return false;
    }
    // Both stay empty for an owned office. Rental figures sent along with OWNED are therefore
    // ignored, and changing an office from RENTED to OWNED clears the figures it had.
    std::optional<qint64> rent;
    std::optional<qint64> deposit;
    if (rented) {
        // The limit is tested before parsing, so an amount beyond it gets its own answer and not
        // the message for a missing rent. The `||` stops at the first refusal, which keeps it to
        // one answer.
        if (kurus::refuseBeyondLimit(responder, QStringLiteral("monthly_rent"),
                                     body.value(u"monthly_rent"))
            || kurus::refuseBeyondLimit(responder, QStringLiteral("deposit_amount"),
                                        body.value(u"deposit_amount")))
            return false;
        rent = kurus::fromRequest(body.value(u"monthly_rent"));
        if (!rent) {
            fieldError(responder, QStringLiteral("body"), QStringLiteral("monthly_rent"),
                       QStringLiteral("Kiralık ofisin aylık kirası zorunludur."));
            return false;
        }
        // The deposit is optional: null skips the parsing and is stored as null, while a rented
        // office cannot be saved without a rent.
        if (!body.value(u"deposit_amount").isNull())
            deposit = kurus::fromRequest(body.value(u"deposit_amount"));
        // Null means no fixed day. A key left out reads as Undefined, which is not null, so it is
        // refused like any other non-number; the client has to send the key. A fraction such as
        // 12.5 is refused too, because toInt() falls back to 0 for a number that is not whole.
        const QJsonValue day = body.value(u"rent_payment_day");
        if (!day.isNull() && (!day.isDouble() || day.toInt() < 1 || day.toInt() > 28)) {
            fieldError(responder, QStringLiteral("body"), QStringLiteral("rent_payment_day"),
                       QStringLiteral("1 ile 28 arasında bir gün girin."));
            return false;
        }
    }
    // The inserts overwrite only the keys listed here. On an update, phone_e164, archived_at and
    // created_at keep the values the stored record already had.
    office.insert(QStringLiteral("name"), trimmed(body.value(u"name")));
    office.insert(QStringLiteral("address_line"), trimmed(body.value(u"address_line")));
    office.insert(QStringLiteral("city"), trimmed(body.value(u"city")));
    office.insert(QStringLiteral("district"), trimmedOrNull(body.value(u"district")));
    office.insert(QStringLiteral("occupancy_type"), rented ? u"RENTED"_s : u"OWNED"_s);
    office.insert(QStringLiteral("monthly_rent"),
                  rent ? QJsonValue(kurus::wireText(*rent)) : recordNull());
    office.insert(QStringLiteral("deposit_amount"),
                  deposit ? QJsonValue(kurus::wireText(*deposit)) : recordNull());
    office.insert(QStringLiteral("landlord_name"),
                  rented ? trimmedOrNull(body.value(u"landlord_name")) : recordNull());
    office.insert(QStringLiteral("rent_payment_day"),
                  rented ? body.value(u"rent_payment_day") : recordNull());
    // A missing or non-boolean value reads as false, so an update that leaves the key out also
    // clears the mark on this office.
    const bool headquarters = body.value(u"is_headquarters").toBool();
    office.insert(QStringLiteral("is_headquarters"), headquarters);
    // One headquarters per company: a new one takes the mark from the old.
    if (headquarters) {
        // The former holders are collected first and replaced afterwards, because state.replace
        // changes the very collection the loop walks through. The id comparison keeps the office
        // being saved out of the list, so `office` must already have its id when this runs;
        // createOffice sets it beforehand. The list can hold several offices, and each of them
        // loses the mark.
        QList<QJsonObject> former;
        for (const auto& value : state.collection(kRecordOffices)) {
            const QJsonObject other = value.toObject();
            if (other.value(u"tenant_id").toString() == tenantId
                && other.value(u"id") != office.value(u"id")
                && other.value(u"is_headquarters").toBool())
                former.append(other);
        }
        for (QJsonObject other : former) {
            other.insert(QStringLiteral("is_headquarters"), false);
            state.replace(kRecordOffices, other);
        }
    }
    return true;
}

// Takes the record by value, so the removal touches only the copy that is sent. The stored record
// must keep tenant_id, since knownOffice, optionalOwn and usedValue compare it.
QJsonObject recordWithoutTenant(QJsonObject record)
{
    record.remove(QStringLiteral("tenant_id"));
    return record;
}

// The id and tenant are put in before applyOffice runs, because its headquarters step compares
// both against the stored offices. The office is appended only after that call succeeds, so a
// refused body stores nothing.
void createOffice(DemoState& state, const RecordedRequest& request, Responder& responder)
{
    const auto caller = enterQueryTenant(state, request, responder, kRecordManage);
    if (!caller)
        return;
    const auto body = jsonBody(request, responder);
    if (!body)
        return;
    QJsonObject office{{QStringLiteral("id"), state.newId(QStringLiteral("of"))},
                       {QStringLiteral("tenant_id"), caller->tenantId},
                       {QStringLiteral("phone_e164"), recordNull()},
                       {QStringLiteral("archived_at"), recordNull()},
                       {QStringLiteral("created_at"), nowText()}};
    if (!applyOffice(state, caller->tenantId, *body, office, responder))
        return;
    state.collection(kRecordOffices).append(office);
    responder.json(recordWithoutTenant(office), 201);
}

// Works on change->record and makes the result visible only through state.replace. When
// applyOffice refuses the body, the partly prepared change is dropped and the stored office stays
// as it was.
void updateOffice(DemoState& state, const RecordedRequest& request, Responder& responder)
{
    auto change = beginRecordChange(state, request, responder, kRecordManage, kRecordOffices,
                                    kRecordNotFound);
    if (!change
        || !applyOffice(state, change->caller.tenantId, change->body, change->record, responder))
        return;
    state.replace(kRecordOffices, change->record);
    responder.json(recordWithoutTenant(change->record));
}

// A live office of the company, or 422 on `office_id`.
bool knownOffice(DemoState& state, const QString& tenantId, const QJsonValue& officeId,
                 Responder& responder)
{
    // An office of another company gets the same answer as an id that does not exist, so the
    // answer does not tell the two apart. The isString test refuses numbers and null, which
    // toString() would otherwise turn into an empty id.
    const auto office = state.findById(kRecordOffices, officeId.toString());
    if (officeId.isString() && office && office->value(u"tenant_id").toString() == tenantId)
        return true;
    fieldError(responder, QStringLiteral("body"), QStringLiteral("office_id"),
               QStringLiteral("Ofis seçin."));
    return false;
}

// Checks the type first, because it decides whether an office is needed. The stored record and the
// answer differ: bill count, last bill and the names are added to the answer only.
void createSubscription(DemoState& state, const RecordedRequest& request, Responder& responder)
{
    const auto caller = enterQueryTenant(state, request, responder, kRecordManage);
    if (!caller)
        return;
    const auto body = jsonBody(request, responder);
    if (!body)
        return;
    const QString type = body->value(u"subscription_type").toString();
    static const QStringList types{u"ELECTRICITY"_s, u"WATER"_s,    u"NATURAL_GAS"_s, u"INTERNET"_s,
                                   u"PHONE"_s,       u"SOFTWARE"_s, u"OTHER"_s};
    if (!types.contains(type)) {
        fieldError(responder, QStringLiteral("body"), QStringLiteral("subscription_type"),
                   QStringLiteral("Geçersiz abonelik türü."));
        return;
    }
    if (trimmed(body->value(u"name")).size() < 2) {
        fieldError(responder, QStringLiteral("body"), QStringLiteral("name"), kRecordRequired);
        return;
    }
    if (isBlank(body->value(u"provider_name"))) {
        fieldError(responder, QStringLiteral("body"), QStringLiteral("provider_name"),
                   QStringLiteral("Hizmet sağlayıcı seçin."));
        return;
    }
    // A phone line or software licence may belong to the company as a whole; the other types need
    // an office. Leaving the office out for those two takes an explicit null, since a missing key
    // is Undefined and goes to knownOffice, which refuses it. An office that is given is checked
    // whatever the type.
    const bool needsOffice = type != u"PHONE" && type != u"SOFTWARE";
    const QJsonValue officeId = body->value(u"office_id");
    if ((needsOffice || !officeId.isNull())
        && !knownOffice(state, caller->tenantId, officeId, responder))
        return;
    // Blank identifiers are dropped and the rest trimmed, so a form can send its empty fields
    // without them being stored. The key names are not checked against a list. Anything other than
    // an object under `identifiers` reads as an empty one.
    QJsonObject identifiers;
    const QJsonObject given = body->value(u"identifiers").toObject();
    for (auto it = given.begin(); it != given.end(); ++it) {
        if (!isBlank(it.value()))
            identifiers.insert(it.key(), trimmed(it.value()));
    }
    // The scope is derived from the office and not read from the body: an office id gives OFFICE,
    // none gives COMPANY. That keeps scope and office_id from contradicting each other.
    const QJsonObject subscription{
        {QStringLiteral("id"), state.newId(QStringLiteral("sub"))},
        {QStringLiteral("tenant_id"), caller->tenantId},
        {QStringLiteral("name"), trimmed(body->value(u"name"))},
        {QStringLiteral("subscription_type"), type},
        {QStringLiteral("scope"), officeId.isString() ? u"OFFICE"_s : u"COMPANY"_s},
        {QStringLiteral("provider_name"), trimmed(body->value(u"provider_name"))},
        {QStringLiteral("office_id"), officeId.isString() ? officeId : recordNull()},
        {QStringLiteral("employee_id"), recordNull()},
        {QStringLiteral("identifiers"), identifiers},
        {QStringLiteral("starts_on"), body->value(u"starts_on")},
        {QStringLiteral("automatic_payment"), false},
        {QStringLiteral("archived_at"), recordNull()},
        {QStringLiteral("created_at"), nowText()}};
    state.collection(kRecordSubscriptions).append(subscription);
    // A subscription created a moment ago has no bills, so the count is 0 and the last amount null
    // without a search. These keys go into the copy after the append and are not stored.
    QJsonObject answer = recordWithoutTenant(subscription);
    answer.insert(QStringLiteral("bill_count"), 0);
    answer.insert(QStringLiteral("last_bill_amount"), recordNull());
    answer.insert(QStringLiteral("office_name"),
                  company_operations_records::nameOf(state, kRecordOffices, officeId.toString()));
    answer.insert(QStringLiteral("employee_name"), recordNull());
    responder.json(answer, 201);
}

// The expense category a subscription's bills are booked under.
QString billCategory(const QString& subscriptionType)
{
    // The results must stay within the category list in applyExpense, so that bill expenses and
    // manual ones share the same set. Electricity, water and natural gas fall together under
    // UTILITIES; a type that is not named here ends up in OTHER.
    if (subscriptionType == u"ELECTRICITY" || subscriptionType == u"WATER"
        || subscriptionType == u"NATURAL_GAS")
        return QStringLiteral("UTILITIES");
    if (subscriptionType == u"INTERNET" || subscriptionType == u"PHONE")
        return QStringLiteral("INTERNET_PHONE");
    if (subscriptionType == u"SOFTWARE")
        return QStringLiteral("SOFTWARE");
    return QStringLiteral("OTHER");
}

QDate recordDay(const QJsonValue& value)
{
    // Text that is not an ISO date, and a value that is not a string, give an invalid QDate and
    // not an error. Callers have to test isValid() before they use the day.
    return QDate::fromString(value.toString(), Qt::ISODate);
}

// The amounts of a body, each read or refused with 422 on its key.
std::optional<QList<qint64>> recordAmounts(const QJsonObject& body, Responder& responder)
{
    // The order of the keys is the contract with the callers: createBill and applyExpense read net
    // at index 0, tax at 1 and total at 2. Reordering this list would swap the amounts without any
    // error. A returned list has exactly three entries.
    QList<qint64> amounts;
    for (const auto* key : {"net_amount", "tax_amount", "total_amount"}) {
        const QJsonValue given = body.value(QLatin1String(key));
        // Runs before the parsing, so a number beyond the limit is not reported as a missing
        // amount. The loop ends at the first bad key, so a body with several bad amounts is told
        // about one at a time.
        if (kurus::refuseBeyondLimit(responder, QLatin1String(key), given))
            return std::nullopt;
        const auto amount = kurus::fromRequest(given);
        if (!amount) {
            fieldError(responder, QStringLiteral("body"), QLatin1String(key),
                       QStringLiteral("Tutar zorunludur"));
            return std::nullopt;
        }
        amounts.append(*amount);
    }
    return amounts;
}

// A paid record needs its day (not after today) and one of the three methods.
bool checkPayment(const QJsonObject& body, Responder& responder)
{
    // Without PAID nothing is checked, and a paid_on or payment_method in the body is let through
    // unread. The callers that store an unpaid record write null for both, so those values do not
    // reach the collection.
    if (body.value(u"payment_status").toString() != u"PAID")
        return true;
    // The bound is the server's local date plus one day: when the server has the 10th, the 11th is
    // accepted and the 12th refused. A missing or unreadable day gives an invalid date and gets
    // the same answer.
    const QDate paidOn = recordDay(body.value(u"paid_on"));
    if (!paidOn.isValid() || paidOn > QDate::currentDate().addDays(1)) {
        fieldError(responder, QStringLiteral("body"), QStringLiteral("paid_on"),
                   QStringLiteral("Ödeme tarihi gelecekte olamaz."));
        return false;
    }
    static const QStringList methods{u"BANK_TRANSFER"_s, u"CARD"_s, u"CASH"_s};
    if (!methods.contains(body.value(u"payment_method").toString())) {
        fieldError(responder, QStringLiteral("body"), QStringLiteral("payment_method"),
                   QStringLiteral("Ödeme yöntemi seçin."));
        return false;
    }
    return true;
}

// Stores a bill under the subscription named in the path and, when it is already paid, books the
// matching expense too. All checks finish before the first append, so a refusal cannot leave a
// bill without its expense.
void createBill(DemoState& state, const RecordedRequest& request, Responder& responder)
{
    const auto caller = enterQueryTenant(state, request, responder, kRecordManage);
    if (!caller)
        return;
    const auto subscription =
        findOwnRecord(state, kRecordSubscriptions, request.params.value(QStringLiteral("id")),
                      caller->tenantId, responder, kRecordNotFound);
    if (!subscription)
        return;
    const auto body = jsonBody(request, responder);
    if (!body)
        return;
    // Missing or non-whole values read as 0 and so fail the range test. The month range also
    // protects the lookup of the month name further down, which uses month - 1 as its index. A bad
    // year is reported on period_month as well.
    const int year = body->value(u"period_year").toInt();
    const int month = body->value(u"period_month").toInt();
    if (month < 1 || month > 12 || year < 2000) {
        fieldError(responder, QStringLiteral("body"), QStringLiteral("period_month"),
                   QStringLiteral("Geçerli bir dönem seçin."));
        return;
    }
    const auto amounts = recordAmounts(*body, responder);
    if (!amounts || !checkPayment(*body, responder))
        return;
    // Everything except an exact PAID counts as pending. The flag decides three things together:
    // the stored status, whether the payment day and method are kept, and whether an expense is
    // booked.
    const bool paid = body->value(u"payment_status").toString() == u"PAID";
    // Taken once up front because three places need the same id: the bill, the source_id of its
    // expense and the answer.
    const QString billId = state.newId(QStringLiteral("bill"));
    // Stored with the keys the bills list serves.
    state.collection(kRecordBills)
        .append(QJsonObject{
            {QStringLiteral("id"), billId},
            {QStringLiteral("tenant_id"), caller->tenantId},
            {QStringLiteral("subscription_id"), subscription->value(u"id")},
            {QStringLiteral("period_year"), year},
            {QStringLiteral("period_month"), month},
            {QStringLiteral("invoice_date"), body->value(u"invoice_date")},
            {QStringLiteral("due_date"), body->value(u"due_date")},
            {QStringLiteral("net_amount"), kurus::wireText(amounts->at(0))},
            {QStringLiteral("tax_amount"), kurus::wireText(amounts->at(1))},
            {QStringLiteral("total_amount"), kurus::wireText(amounts->at(2))},
            {QStringLiteral("consumption_amount"), body->value(u"consumption_amount")},
            {QStringLiteral("consumption_unit"), trimmedOrNull(body->value(u"consumption_unit"))},
            {QStringLiteral("payment_status"), paid ? u"PAID"_s : u"PENDING"_s},
            {QStringLiteral("paid_on"), paid ? body->value(u"paid_on") : recordNull()},
            {QStringLiteral("payment_method"),
             paid ? body->value(u"payment_method") : recordNull()},
            {QStringLiteral("invoice_number"), trimmedOrNull(body->value(u"invoice_number"))}});
    // A pending bill books no expense here. The names run from January to December, so month 3
    // takes index 2, and a subscription named "Merkez" billed for March 2025 gets the title
    // "Merkez · Mart 2025".
    if (paid) {
        static const QStringList months{u"Ocak"_s,  u"Şubat"_s,   u"Mart"_s,   u"Nisan"_s,
                                        u"Mayıs"_s, u"Haziran"_s, u"Temmuz"_s, u"Ağustos"_s,
                                        u"Eylül"_s, u"Ekim"_s,    u"Kasım"_s,  u"Aralık"_s};
        const QJsonValue officeId = subscription->value(u"office_id");
        // The expense copies amounts, payment and provider from the bill and its subscription. The
        // source_type marks it as not manual, which makes updateExpense refuse to edit it, so its
        // figures cannot drift from the bill's through that route.
        state.collection(kRecordExpenses)
            .append(QJsonObject{
                {QStringLiteral("id"), state.newId(QStringLiteral("ce"))},
                {QStringLiteral("tenant_id"), caller->tenantId},
                {QStringLiteral("title"),
                 QString(subscription->value(u"name").toString() + u" · " + months.at(month - 1)
                         + u' ' + QString::number(year))},
                {QStringLiteral("category"),
                 billCategory(subscription->value(u"subscription_type").toString())},
                {QStringLiteral("expense_date"), body->value(u"invoice_date")},
                {QStringLiteral("net_amount"), kurus::wireText(amounts->at(0))},
                {QStringLiteral("tax_amount"), kurus::wireText(amounts->at(1))},
                {QStringLiteral("total_amount"), kurus::wireText(amounts->at(2))},
                {QStringLiteral("payment_status"), QStringLiteral("PAID")},
                {QStringLiteral("paid_on"), body->value(u"paid_on")},
                {QStringLiteral("payment_method"), body->value(u"payment_method")},
                {QStringLiteral("counterparty"), subscription->value(u"provider_name")},
                {QStringLiteral("office_id"), officeId.isString() ? officeId : recordNull()},
                {QStringLiteral("source_type"), QStringLiteral("SUBSCRIPTION_BILL")},
                {QStringLiteral("source_id"), billId},
                {QStringLiteral("archived_at"), recordNull()}});
    }
    responder.json(QJsonObject{{QStringLiteral("id"), billId}}, 201);
}

// A record with no source_type, or a null one, counts as manual, so it stays editable. Any other
// text, such as SUBSCRIPTION_BILL or VEHICLE_FUEL, marks an expense that was booked from another
// record.
bool isManualExpense(const QJsonObject& expense)
{
    const QJsonValue source = expense.value(u"source_type");
    return !source.isString() || source.toString() == u"MANUAL";
}

// The expense's own keys of a body, checked; server-set keys are never taken from it.
bool applyExpense(DemoState& state, const QString& tenantId, const QJsonObject& body,
                  QJsonObject& expense, Responder& responder)
{
    // Shared by createExpense and updateExpense. Every refusal happens before the first insert, so
    // the caller's record is either fully rewritten or not touched. New categories returned by
    // billCategory or booked for vehicles belong in this list as well.
    static const QStringList categories{
        u"OFFICE_RENT"_s,        u"UTILITIES"_s, u"INTERNET_PHONE"_s, u"SOFTWARE"_s,
        u"ACCOUNTING_LEGAL"_s,   u"TAX_FEE"_s,   u"STATIONERY"_s,     u"FIXED_ASSET"_s,
        u"MAINTENANCE_REPAIR"_s, u"MARKETING"_s, u"FOOD_BEVERAGE"_s,  u"OTHER"_s,
        u"VEHICLE_FUEL"_s,       u"PERSONNEL"_s};
    const QString category = body.value(u"category").toString();
    if (!categories.contains(category)) {
        fieldError(responder, QStringLiteral("body"), QStringLiteral("category"),
                   QStringLiteral("Geçersiz gider kategorisi."));
        return false;
    }
    // OTHER says nothing by itself, so it needs a text of its own. For the remaining categories a
    // custom_category in the body is ignored and stored as null, which also clears an old text
    // when the category changes.
    if (category == u"OTHER" && trimmed(body.value(u"custom_category")).size() < 2) {
        fieldError(responder, QStringLiteral("body"), QStringLiteral("custom_category"),
                   kRecordRequired);
        return false;
    }
    if (trimmed(body.value(u"title")).size() < 2) {
        fieldError(responder, QStringLiteral("body"), QStringLiteral("title"), kRecordRequired);
        return false;
    }
    const QDate day = recordDay(body.value(u"expense_date"));
    if (!day.isValid()) {
        fieldError(responder, QStringLiteral("body"), QStringLiteral("expense_date"),
                   QStringLiteral("Geçerli bir tarih girin."));
        return false;
    }
    // No office is allowed, but only as an explicit null: a missing key is Undefined, passes the
    // isNull test as "given" and is refused by knownOffice. optionalOwn, used by the vehicle,
    // contract and asset handlers, accepts both forms.
    const QJsonValue officeId = body.value(u"office_id");
    if (!officeId.isNull() && !knownOffice(state, tenantId, officeId, responder))
        return false;
    // Both helpers answer for themselves, so the order matters only for which message comes first:
    // a bad amount is reported before a bad payment.
    const auto amounts = recordAmounts(body, responder);
    if (!amounts || !checkPayment(body, responder))
        return false;
    const bool paid = body.value(u"payment_status").toString() == u"PAID";
    expense.insert(QStringLiteral("category"), category);
    expense.insert(QStringLiteral("custom_category"),
                   category == u"OTHER" ? QJsonValue(trimmed(body.value(u"custom_category")))
                                        : recordNull());
    expense.insert(QStringLiteral("title"), trimmed(body.value(u"title")));
    expense.insert(QStringLiteral("counterparty"), trimmedOrNull(body.value(u"counterparty")));
    // Written from the parsed day and not from the body's text, so the stored value has the plain
    // year-month-day form.
    expense.insert(QStringLiteral("expense_date"), day.toString(Qt::ISODate));
    expense.insert(QStringLiteral("office_id"), officeId.isString() ? officeId : recordNull());
    // The name is stored with the expense and reflects the office at the time of saving.
    // createSubscription and createAsset, in contrast, add it only to their answer.
    expense.insert(QStringLiteral("office_name"),
                   company_operations_records::nameOf(state, kRecordOffices, officeId.toString()));
    expense.insert(QStringLiteral("net_amount"), kurus::wireText(amounts->at(0)));
    expense.insert(QStringLiteral("tax_amount"), kurus::wireText(amounts->at(1)));
    expense.insert(QStringLiteral("total_amount"), kurus::wireText(amounts->at(2)));
    expense.insert(QStringLiteral("payment_status"), paid ? u"PAID"_s : u"PENDING"_s);
    // Saving a paid expense with a status other than PAID turns it back to pending and clears the
    // day and method, so a pending record never keeps payment details from here.
    expense.insert(QStringLiteral("paid_on"), paid ? body.value(u"paid_on") : recordNull());
    expense.insert(QStringLiteral("payment_method"),
                   paid ? body.value(u"payment_method") : recordNull());
    for (const auto* key : {"invoice_number", "ettn", "notes"})
        expense.insert(QLatin1String(key), trimmedOrNull(body.value(QLatin1String(key))));
    return true;
}

// Sets source_type to MANUAL itself, and applyExpense does not read that key from the body. A
// client therefore cannot create an expense that passes for a booked one, and updateExpense will
// accept this record later.
void createExpense(DemoState& state, const RecordedRequest& request, Responder& responder)
{
    const auto caller = enterQueryTenant(state, request, responder, kRecordManage);
    if (!caller)
        return;
    const auto body = jsonBody(request, responder);
    if (!body)
        return;
    QJsonObject expense{{QStringLiteral("id"), state.newId(QStringLiteral("ce"))},
                        {QStringLiteral("tenant_id"), caller->tenantId},
                        {QStringLiteral("source_type"), QStringLiteral("MANUAL")},
                        {QStringLiteral("archived_at"), recordNull()},
                        {QStringLiteral("created_at"), nowText()}};
    if (!applyExpense(state, caller->tenantId, *body, expense, responder))
        return;
    state.collection(kRecordExpenses).append(expense);
    responder.json(recordWithoutTenant(expense), 201);
}

// Refuses expenses booked from a bill, fuel purchase or maintenance with 409, before the body is
// looked at in detail. Those rows follow their source record, and an edit here would make the two
// disagree.
void updateExpense(DemoState& state, const RecordedRequest& request, Responder& responder)
{
    auto change = beginRecordChange(state, request, responder, kRecordManage, kRecordExpenses,
                                    kRecordNotFound);
    if (!change)
        return;
    if (!isManualExpense(change->record)) {
        responder.detail(409, QStringLiteral("Otomatik oluşan gider düzenlenemez."));
        return;
    }
    if (!applyExpense(state, change->caller.tenantId, change->body, change->record, responder))
        return;
    state.replace(kRecordExpenses, change->record);
    responder.json(recordWithoutTenant(change->record));
}

// Changes only the three payment keys and leaves the rest of the expense alone. It does not ask
// for the source, but expenses booked from bills, fuel and maintenance start as PAID and so stop
// at the 409 below.
void payExpense(DemoState& state, const RecordedRequest& request, Responder& responder)
{
    auto change = beginRecordChange(state, request, responder, kRecordManage, kRecordExpenses,
                                    kRecordNotFound);
    if (!change)
        return;
    if (change->record.value(u"payment_status").toString() == u"PAID") {
        responder.detail(409, QStringLiteral("Gider zaten ödenmiş."));
        return;
    }
    // checkPayment skips its tests unless the status is PAID, so the status is set on a copy of
    // the body first. The client need not send payment_status, and sending PENDING does not get
    // around the check of day and method.
    QJsonObject paid = change->body;
    paid.insert(QStringLiteral("payment_status"), QStringLiteral("PAID"));
    if (!checkPayment(paid, responder))
        return;
    change->record.insert(QStringLiteral("payment_status"), QStringLiteral("PAID"));
    change->record.insert(QStringLiteral("paid_on"), paid.value(u"paid_on"));
    change->record.insert(QStringLiteral("payment_method"), paid.value(u"payment_method"));
    state.replace(kRecordExpenses, change->record);
    responder.json(recordWithoutTenant(change->record));
}

// Looks for a live record of the same company with this value, ignoring case and outer blanks in
// the stored text. The caller trims `value` itself. "34 ABC 01" and "34 abc 01" count as the same,
// "34ABC01" does not, because inner spaces are compared. Archived records are passed over, so
// their value can be used again.
bool usedValue(DemoState& state, const QString& collection, const QString& tenantId,
               const QString& key, const QString& value)
{
    for (const auto& stored : state.collection(collection)) {
        const QJsonObject record = stored.toObject();
        if (record.value(u"tenant_id").toString() == tenantId
            && record.value(key).toString().trimmed().compare(value, Qt::CaseInsensitive) == 0
            && !company_operations_records::isArchived(record))
            return true;
    }
    return false;
}

// The body's `key` when it names one of the company's records (or is null), else 422.
bool optionalOwn(DemoState& state, const QString& tenantId, const QJsonObject& body,
                 const QString& key, const QString& collection, Responder& responder)
{
    // Null and a missing key both mean "none" and pass. A true result therefore does not prove
    // that there is an id; code that stores the value still has to handle null or Undefined, as
    // createVehicle does with isString().
    const QJsonValue id = body.value(key);
    if (id.isNull() || id.isUndefined())
        return true;
    const auto record = state.findById(collection, id.toString());
    if (record && record->value(u"tenant_id").toString() == tenantId)
        return true;
    fieldError(responder, u"body"_s, key, u"Kayıt bulunamadı."_s);
    return false;
}

// Each text needs two characters after trimming. The first failing key in the caller's order is
// the one reported, so the order of the list is the order in which a user sees the errors.
bool requiredTexts(const QJsonObject& body, std::initializer_list<const char*> keys,
                   Responder& responder)
{
    for (const auto* key : keys) {
        if (trimmed(body.value(QLatin1String(key))).size() < 2) {
            fieldError(responder, u"body"_s, QLatin1String(key), kRecordRequired);
            return false;
        }
    }
    return true;
}

// An empty result means the error has already been sent, either by the limit check or by the
// message here. Callers only return. Zero has to be tested through the optional and not by value,
// since an amount of 0 is a result too.
std::optional<qint64> requiredAmount(const QJsonObject& body, const QString& key,
                                     Responder& responder)
{
    if (kurus::refuseBeyondLimit(responder, key, body.value(key)))
        return std::nullopt;
    const auto amount = kurus::fromRequest(body.value(key));
    if (!amount)
        fieldError(responder, u"body"_s, key, u"Tutar zorunludur"_s);
    return amount;
}

// Has no responder and checks nothing, so callers must have finished their checks before calling
// it. It is used by createFuel and createMaintenance; createBill builds its expense itself because
// it takes the payment method and all three amounts from the body.
void bookLinkedExpense(DemoState& state, const QString& tenantId, const QJsonObject& fields)
{
    QJsonObject expense{{u"id"_s, state.newId(u"ce"_s)},  {u"tenant_id"_s, tenantId},
                        {u"payment_status"_s, u"PAID"_s}, {u"payment_method"_s, u"CARD"_s},
                        {u"archived_at"_s, recordNull()}, {u"created_at"_s, nowText()}};
    // The caller's fields go in after the defaults and win over them: passing payment_method would
    // replace CARD. The two callers give no net or tax amount, so these expenses hold only a
    // total.
    for (auto it = fields.begin(); it != fields.end(); ++it)
        expense.insert(it.key(), it.value());
    state.collection(kRecordExpenses).append(expense);
}

// Reports bad fields with 422 first and a plate already in use with 409 last. The vehicle is
// stored without the remaining kilometres, which are worked out for the answer.
void createVehicle(DemoState& state, const RecordedRequest& request, Responder& responder)
{
    const auto caller = enterQueryTenant(state, request, responder, kRecordManage);
    if (!caller)
        return;
    const auto body = jsonBody(request, responder);
    // The chain relies on `||` stopping at the first failure: the body is not dereferenced when it
    // is empty, and only one helper gets to send an error. A link that must run regardless does
    // not belong in it.
    if (!body || !requiredTexts(*body, {"plate", "brand", "model"}, responder)
        || !optionalOwn(state, caller->tenantId, *body, u"office_id"_s, kRecordOffices, responder)
        || !optionalOwn(state, caller->tenantId, *body, u"responsible_employee_id"_s,
                        u"employees"_s, responder))
        return;
    const QJsonValue current = body->value(u"current_kilometer");
    const QJsonValue due = body->value(u"oil_change_due_km");
    if (!current.isDouble() || current.toDouble() < 0) {
        fieldError(responder, u"body"_s, u"current_kilometer"_s, u"Kilometre zorunludur."_s);
        return;
    }
    // The next oil change has to lie strictly ahead: at 45000 km a due value of 45000 is refused
    // and 45001 passes. The kilometre is tested before this, so `current` is known to be a number
    // here.
    if (!due.isDouble() || due.toDouble() <= current.toDouble()) {
        fieldError(responder, u"body"_s, u"oil_change_due_km"_s,
                   u"Güncel kilometreden büyük olmalıdır."_s);
        return;
    }
    // Trimmed before the search, since usedValue trims only the stored side. The same trimmed text
    // is then stored.
    const QString plate = trimmed(body->value(u"plate"));
    if (usedValue(state, kRecordVehicles, caller->tenantId, u"plate"_s, plate)) {
        responder.detail(409, u"Bu plaka ile kayıtlı bir araç var."_s);
        return;
    }
    QJsonObject vehicle{
        {u"id"_s, state.newId(u"veh"_s)},
        {u"tenant_id"_s, caller->tenantId},
        {u"plate"_s, plate},
        {u"brand"_s, trimmed(body->value(u"brand"))},
        {u"model"_s, trimmed(body->value(u"model"))},
        {u"fuel_type"_s, trimmedOrNull(body->value(u"fuel_type"))},
        {u"model_year"_s,
         body->value(u"model_year").isDouble() ? body->value(u"model_year") : recordNull()},
        {u"vin"_s, trimmedOrNull(body->value(u"vin"))},
        {u"ownership_type"_s, u"OWNED"_s},
        {u"current_kilometer"_s, current.toInteger()},
        {u"oil_change_due_km"_s, due.toInteger()},
        {u"oil_change_interval_km"_s, body->value(u"oil_change_interval_km").toInteger(10000)},
        {u"office_id"_s,
         body->value(u"office_id").isString() ? body->value(u"office_id") : recordNull()},
        {u"responsible_employee_id"_s, body->value(u"responsible_employee_id").isString()
                                           ? body->value(u"responsible_employee_id")
                                           : recordNull()},
        {u"archived_at"_s, recordNull()},
        {u"created_at"_s, nowText()}};
    state.collection(kRecordVehicles).append(vehicle);
    // A new vehicle has no fuel purchases, so the cost is a fixed zero. The remaining distance is
    // the difference of the two readings: due at 52000 with 45000 driven gives 7000.
    QJsonObject answer = recordWithoutTenant(vehicle);
    answer.insert(u"total_fuel_cost"_s, u"0.00"_s);
    answer.insert(u"oil_change_remaining_km"_s, due.toInteger() - current.toInteger());
    responder.json(answer, 201);
}

// Writes to up to three collections: the purchase, the vehicle's kilometre reading and a paid
// expense. There is no rollback, so every check has to come before the first append.
void createFuel(DemoState& state, const RecordedRequest& request, Responder& responder)
{
    const auto caller = enterQueryTenant(state, request, responder, kRecordManage);
    if (!caller)
        return;
    auto vehicle = findOwnRecord(state, kRecordVehicles, request.params.value(u"id"_s),
                                 caller->tenantId, responder, kRecordNotFound);
    if (!vehicle)
        return;
    const auto body = jsonBody(request, responder);
    if (!body || !requiredTexts(*body, {"station_name", "fuel_type"}, responder))
        return;
    const auto total = requiredAmount(*body, u"total_amount"_s, responder);
    if (!total)
        return;
    // The value is parsed to prove it valid and to get the day for the expense, while the purchase
    // keeps the text as sent. The day is the one written in the text's own offset: 01:30+03:00 on
    // the 11th is booked on the 11th, although it is still the 10th in UTC.
    const auto moment =
        QDateTime::fromString(body->value(u"purchased_at").toString(), Qt::ISODateWithMs);
    if (!moment.isValid()) {
        fieldError(responder, u"body"_s, u"purchased_at"_s, u"Geçerli bir tarih girin."_s);
        return;
    }
    // The reading is optional here: a missing or non-whole value becomes 0, which is stored with
    // the purchase and cannot raise the vehicle's reading below.
    const qint64 km = body->value(u"kilometer").toInteger();
    state.collection(u"vehicle_fuel"_s)
        .append(QJsonObject{{u"id"_s, state.newId(u"fuel"_s)},
                            {u"tenant_id"_s, caller->tenantId},
                            {u"vehicle_id"_s, vehicle->value(u"id")},
                            {u"purchased_at"_s, body->value(u"purchased_at")},
                            {u"station_name"_s, trimmed(body->value(u"station_name"))},
                            {u"fuel_type"_s, trimmed(body->value(u"fuel_type"))},
                            {u"litres"_s, body->value(u"litres")},
                            {u"unit_price"_s, body->value(u"unit_price")},
                            {u"total_amount"_s, kurus::wireText(*total)},
                            {u"kilometer"_s, km}});
    // The reading only moves up. A receipt entered late, with 44000 km for a vehicle at 45000, is
    // stored but does not turn the vehicle back. `vehicle` is a copy, so the change counts only
    // once it is replaced in the collection.
    if (km > vehicle->value(u"current_kilometer").toInteger()) {
        vehicle->insert(u"current_kilometer"_s, km);
        state.replace(kRecordVehicles, *vehicle);
    }
    // Plate and office are copied from the vehicle into the expense, so later changes to the
    // vehicle do not alter what was booked. Purchase day and payment day are the same.
    bookLinkedExpense(state, caller->tenantId,
                      {{u"title"_s, QString(vehicle->value(u"plate").toString() + u" · yakıt")},
                       {u"category"_s, u"VEHICLE_FUEL"_s},
                       {u"expense_date"_s, moment.date().toString(Qt::ISODate)},
                       {u"total_amount"_s, kurus::wireText(*total)},
                       {u"paid_on"_s, moment.date().toString(Qt::ISODate)},
                       {u"counterparty"_s, trimmed(body->value(u"station_name"))},
                       {u"office_id"_s, vehicle->value(u"office_id")},
                       {u"vehicle_plate"_s, vehicle->value(u"plate")},
                       {u"source_type"_s, u"VEHICLE_FUEL"_s}});
    responder.json(QJsonObject{}, 201);
}

// Stores the service entry, moves the vehicle's oil plan and reading where needed, and books the
// cost as one paid expense. As in createFuel, the checks come first because nothing is undone
// afterwards.
void createMaintenance(DemoState& state, const RecordedRequest& request, Responder& responder)
{
    const auto caller = enterQueryTenant(state, request, responder, kRecordManage);
    if (!caller)
        return;
    auto vehicle = findOwnRecord(state, kRecordVehicles, request.params.value(u"id"_s),
                                 caller->tenantId, responder, kRecordNotFound);
    if (!vehicle)
        return;
    const auto body = jsonBody(request, responder);
    if (!body || !requiredTexts(*body, {"maintenance_type", "description"}, responder))
        return;
    // Both amounts must be present; work without parts has to say so with a zero. Each is tested
    // separately, so an error names the right key.
    const auto parts = requiredAmount(*body, u"parts_amount"_s, responder);
    if (!parts)
        return;
    const auto labour = requiredAmount(*body, u"labor_amount"_s, responder);
    if (!labour)
        return;
    // One answer covers both fields, and the day takes precedence: the kilometre is named only
    // when the day is valid. Unlike in createFuel the kilometre is required, because the oil plan
    // below is calculated from it.
    const QDate day = recordDay(body->value(u"serviced_on"));
    if (!day.isValid() || !body->value(u"kilometer").isDouble()) {
        fieldError(responder, u"body"_s, day.isValid() ? u"kilometer"_s : u"serviced_on"_s,
                   day.isValid() ? u"Kilometre zorunludur."_s : u"Geçerli bir tarih girin."_s);
        return;
    }
    const qint64 km = body->value(u"kilometer").toInteger();
    // Starts from the whole body, so fields without a check of their own are kept as sent. The
    // inserts must follow the copy: they overwrite any id, tenant_id, vehicle_id or total_amount
    // the client sent along.
    QJsonObject entry = *body;
    entry.insert(u"id"_s, state.newId(u"mnt"_s));
    entry.insert(u"tenant_id"_s, caller->tenantId);
    entry.insert(u"vehicle_id"_s, vehicle->value(u"id"));
    // The sum is taken on the parsed whole numbers and turned into text afterwards, so no rounding
    // enters: 1250 and 750 give 2000. The expense below repeats the same sum and has to stay equal
    // to it.
    entry.insert(u"total_amount"_s, kurus::wireText(*parts + *labour));
    state.collection(u"vehicle_maintenance"_s).append(entry);
    // An oil change moves the plan past the service kilometre by whole intervals.
    const QJsonValue due = vehicle->value(u"oil_change_due_km");
    // The interval is tested for being positive further down because the loop adds it until the
    // service kilometre is passed; with 0 or less it would make no headway.
    const qint64 interval = vehicle->value(u"oil_change_interval_km").toInteger();
    if (body->value(u"maintenance_kind").toString() == u"OIL_CHANGE" && due.isDouble()
        && interval > 0) {
        // Counts from the old due value and not from the service kilometre. With 50000 due and an
        // interval of 10000, a service at 48000 gives 60000. One at 75000 goes through 60000 and
        // 70000 to 80000. At exactly 60000 the result is 70000, because the new due value has to
        // lie beyond the service.
        qint64 next = due.toInteger() + interval;
        while (next <= km)
            next += interval;
        vehicle->insert(u"oil_change_due_km"_s, next);
    }
    if (km > vehicle->value(u"current_kilometer").toInteger())
        vehicle->insert(u"current_kilometer"_s, km);
    // Replaced once for both possible changes, the oil plan and the reading. When neither applied,
    // the same values are written back.
    state.replace(kRecordVehicles, *vehicle);
    bookLinkedExpense(state, caller->tenantId,
                      {{u"title"_s, QString(vehicle->value(u"plate").toString() + u" · "
                                            + trimmed(body->value(u"maintenance_type")))},
                       {u"category"_s, u"MAINTENANCE_REPAIR"_s},
                       {u"expense_date"_s, day.toString(Qt::ISODate)},
                       {u"total_amount"_s, kurus::wireText(*parts + *labour)},
                       {u"paid_on"_s, day.toString(Qt::ISODate)},
                       {u"counterparty"_s, trimmedOrNull(body->value(u"vendor_name"))},
                       {u"office_id"_s, vehicle->value(u"office_id")},
                       {u"vehicle_plate"_s, vehicle->value(u"plate")},
                       {u"source_type"_s, u"VEHICLE_MAINTENANCE"_s}});
    responder.json(QJsonObject{}, 201);
}

// Takes only the listed keys from the body, unlike the contract and asset handlers, which start
// from a copy of it. A new vendor field therefore has to be added to the loop before it is stored.
void createVendor(DemoState& state, const RecordedRequest& request, Responder& responder)
{
    const auto caller = enterQueryTenant(state, request, responder, kRecordManage);
    if (!caller)
        return;
    const auto body = jsonBody(request, responder);
    if (!body || !requiredTexts(*body, {"name"}, responder))
        return;
    QJsonObject vendor{{u"id"_s, state.newId(u"vd"_s)},
                       {u"tenant_id"_s, caller->tenantId},
                       {u"name"_s, trimmed(body->value(u"name"))},
                       {u"archived_at"_s, recordNull()},
                       {u"created_at"_s, nowText()}};
    // Blank or missing texts become null through trimmedOrNull, so these optional fields do not
    // hold empty strings.
    for (const auto* key :
         {"category", "contact_name", "tax_number", "tax_office", "email", "phone_e164", "address"})
        vendor.insert(QLatin1String(key), trimmedOrNull(body->value(QLatin1String(key))));
    state.collection(u"vendors"_s).append(vendor);
    responder.json(recordWithoutTenant(vendor), 201);
}

// The vendor comes from the body, as the path has no id, and must belong to the caller's company.
// It is looked up before the other fields, so a wrong vendor is reported ahead of a missing title.
void createVendorContract(DemoState& state, const RecordedRequest& request, Responder& responder)
{
    const auto caller = enterQueryTenant(state, request, responder, kRecordManage);
    if (!caller)
        return;
    const auto body = jsonBody(request, responder);
    if (!body)
        return;
    const auto vendor = findOwnRecord(state, u"vendors"_s, body->value(u"vendor_id").toString(),
                                      caller->tenantId, responder, kRecordNotFound);
    if (!vendor || !requiredTexts(*body, {"title", "service_type"}, responder)
        || !optionalOwn(state, caller->tenantId, *body, u"office_id"_s, kRecordOffices, responder)
        || !optionalOwn(state, caller->tenantId, *body, u"responsible_employee_id"_s,
                        u"employees"_s, responder))
        return;
    const auto fee = requiredAmount(*body, u"periodic_fee"_s, responder);
    if (!fee)
        return;
    // The copy carries over the vendor_id, office and the fields without a check. The inserts
    // after it replace the texts with trimmed ones, the fee with its wire form, and any id, tenant
    // or status the client sent; a new contract starts as ACTIVE whatever the body says.
    QJsonObject contract = *body;
    contract.insert(u"id"_s, state.newId(u"vc"_s));
    contract.insert(u"tenant_id"_s, caller->tenantId);
    contract.insert(u"title"_s, trimmed(body->value(u"title")));
    contract.insert(u"service_type"_s, trimmed(body->value(u"service_type")));
    contract.insert(u"periodic_fee"_s, kurus::wireText(*fee));
    contract.insert(u"status"_s, u"ACTIVE"_s);
    contract.insert(u"created_at"_s, nowText());
    state.collection(u"vendor_contracts"_s).append(contract);
    responder.json(recordWithoutTenant(contract), 201);
}

// Works like createVendorContract with a copied body, and adds the rule that an asset code is used
// once among the company's live assets.
void createAsset(DemoState& state, const RecordedRequest& request, Responder& responder)
{
    const auto caller = enterQueryTenant(state, request, responder, kRecordManage);
    if (!caller)
        return;
    const auto body = jsonBody(request, responder);
    if (!body || !requiredTexts(*body, {"asset_code", "name", "category"}, responder)
        || !optionalOwn(state, caller->tenantId, *body, u"office_id"_s, kRecordOffices, responder)
        || !optionalOwn(state, caller->tenantId, *body, u"assigned_employee_id"_s, u"employees"_s,
                        responder))
        return;
    const auto amount = requiredAmount(*body, u"purchase_amount"_s, responder);
    if (!amount)
        return;
    // The search comes after the field checks, so a body with errors gets 422 before a code
    // conflict gets 409. The trimmed code is used for both the search and the record, so what is
    // stored is what was compared.
    const QString code = trimmed(body->value(u"asset_code"));
    if (usedValue(state, u"fixed_assets"_s, caller->tenantId, u"asset_code"_s, code)) {
        responder.detail(409, u"Bu demirbaş kodu kullanılıyor."_s);
        return;
    }
    // The server's own keys go in after the copy and so replace any the body brought along.
    // archived_at matters most: usedValue passes over archived records, so a value taken from the
    // client could release the asset's code.
    QJsonObject asset = *body;
    asset.insert(u"id"_s, state.newId(u"as"_s));
    asset.insert(u"tenant_id"_s, caller->tenantId);
    asset.insert(u"asset_code"_s, code);
    asset.insert(u"name"_s, trimmed(body->value(u"name")));
    asset.insert(u"category"_s, trimmed(body->value(u"category")));
    asset.insert(u"purchase_amount"_s, kurus::wireText(*amount));
    asset.insert(u"archived_at"_s, recordNull());
    asset.insert(u"created_at"_s, nowText());
    state.collection(u"fixed_assets"_s).append(asset);
    QJsonObject answer = recordWithoutTenant(asset);
    answer.insert(u"office_name"_s,
                  company_operations_records::nameOf(state, kRecordOffices,
                                                     asset.value(u"office_id").toString()));
    responder.json(answer, 201);
}

} // namespace

} // namespace office_expense_routes

// Connects paths to handlers, which share one signature. The placeholder must stay `{id}`:
// createBill, createFuel and createMaintenance read the path value under that name from
// request.params. Vehicles, vendors, contracts and assets get only creating routes here; offices
// and expenses can also be changed.
void registerOfficeExpenseRoutes(DevHttpServer& server, DemoState& state)
{
    using namespace office_expense_routes;
    ApiRoutes routes(server, state);
    routes.add("POST", QStringLiteral("/company-operations/offices"), createOffice);
    routes.add("PUT", QStringLiteral("/company-operations/offices/{id}"), updateOffice);
    routes.add("POST", QStringLiteral("/company-operations/subscriptions"), createSubscription);
    routes.add("POST", QStringLiteral("/company-operations/subscriptions/{id}/bills"), createBill);
    routes.add("POST", QStringLiteral("/company-operations/expenses"), createExpense);
    routes.add("PUT", QStringLiteral("/company-operations/expenses/{id}"), updateExpense);
    routes.add("POST", QStringLiteral("/company-operations/expenses/{id}/payment"), payExpense);
    routes.add("POST", QStringLiteral("/company-operations/vehicles"), createVehicle);
    routes.add("POST", QStringLiteral("/company-operations/vehicles/{id}/fuel"), createFuel);
    routes.add("POST", QStringLiteral("/company-operations/vehicles/{id}/maintenance"),
               createMaintenance);
    routes.add("POST", QStringLiteral("/company-operations/vendors"), createVendor);
    routes.add("POST", QStringLiteral("/company-operations/vendor-contracts"),
               createVendorContract);
    routes.add("POST", QStringLiteral("/company-operations/assets"), createAsset);
}

} // namespace devservice
