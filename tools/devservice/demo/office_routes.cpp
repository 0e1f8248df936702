/*
 * Serves a company's offices and their figures over HTTP, on records held in DemoState
 * collections. Create and change run the same path: the caller is resolved, applyOffice checks the
 * body and fills the office record, and then the handler stores that record and answers with it
 * minus its tenant id. applyOffice also touches other offices, because marking one as headquarters
 * unmarks the rest of the same company. The summary handler only reads, counting unarchived
 * records and adding up office expenses in whole kurus. Registration hands officeView to the
 * shared section helper and adds the three handlers written here.
 */
#include "demo/office_routes.h"

#include "demo/demo_state.h"
#include "demo/kit/api_routes.h"
#include "demo/kit/back_office_fields.h"
#include "demo/kit/back_office_records.h"
#include "demo/kit/kurus.h"
#include "demo/kit/tenant_scope.h"
#include "server/dev_http_server.h"

#include <QDate>

using namespace Qt::StringLiterals;

namespace devservice {

namespace office_routes {

using namespace tenant_scope;
using namespace back_office_records;
using namespace back_office_fields;

namespace {

// Shapes a stored office for the shared section routes. The state parameter stays unnamed because
// the view needs nothing beyond the record itself.
QJsonObject officeView(DemoState&, const QJsonObject& stored)
{
    return withoutTenant(stored);
}

// The office's own keys of a body; anything the service sets itself is left out.
bool applyOffice(DemoState& state, const QString& tenantId, const QJsonObject& body,
                 QJsonObject& office, Responder& responder)
{
    // Length is measured after trimming, so " A " counts as one character and is refused while
    // "Ev" passes. The first failing field ends the call, so a refusal names one field at a time.
    for (const auto* key : {"name", "address_line", "city"}) {
        if (trimmed(body.value(QLatin1String(key))).size() < 2) {
            fieldError(responder, QStringLiteral("body"), QLatin1String(key), kRecordRequired);
            return false;
        }
    }
    // Anything but the exact texts RENTED and OWNED is refused, a missing key included, so below
    // this check "not rented" can be read as owned.
    const bool rented = body.value(u"occupancy_type").toString() == u"RENTED";
    if (!rented && body.value(u"occupancy_type").toString() != u"OWNED") {
        fieldError(responder, QStringLiteral("body"), QStringLiteral("occupancy_type"),
                   QStringLiteral("Geçersiz kullanım şekli."));
        return false;
    }
    // These stay empty for an owned office and are written as null further down. Changing an
    // office from RENTED to OWNED therefore clears its old rent and deposit, whatever amounts the
    // body still carries.
    std::optional<qint64> rent;
    std::optional<qint64> deposit;
    if (rented) {
        // The || stops at the first amount over the limit, so only one refusal is written. This
        // runs before the amounts are parsed, which keeps an oversized rent from being reported as
        // a missing one.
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
        if (!body.value(u"deposit_amount").isNull())
            deposit = kurus::fromRequest(body.value(u"deposit_amount"));
        // Only an explicit null skips the range check; a missing key reads as undefined, which is
        // not null, and is refused. toInt() gives 0 for a fraction, so 5.5 fails the lower bound
        // just as 0 does. The cap of 28 keeps to days that exist in every month.
        const QJsonValue day = body.value(u"rent_payment_day");
        if (!day.isNull() && (!day.isDouble() || day.toInt() < 1 || day.toInt() > 28)) {
            fieldError(responder, QStringLiteral("body"), QStringLiteral("rent_payment_day"),
                       QStringLiteral("1 ile 28 arasında bir gün girin."));
            return false;
        }
    }
    // Writing starts only after every check has passed, so a refused body changes neither this
    // record nor another office. Keys not written here, such as id, tenant_id and archived_at,
    // keep what the caller of this function put in the record.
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
    // A body without the key reads as false, so a change that leaves it out takes the mark off
    // this office.
    const bool headquarters = body.value(u"is_headquarters").toBool();
    office.insert(QStringLiteral("is_headquarters"), headquarters);
    // One headquarters per company: a new one takes the mark from the old.
    if (headquarters) {
        // The offices to unmark are gathered first and replaced afterwards, since replacing during
        // the walk would alter the collection being iterated. The id comparison leaves out the
        // office being saved, which on a change is already in the collection.
        QList<QJsonObject> former;
        for (const auto& value : state.collection(kOffices)) {
            const QJsonObject other = value.toObject();
            if (other.value(u"tenant_id").toString() == tenantId
                && other.value(u"id") != office.value(u"id")
                && other.value(u"is_headquarters").toBool())
                former.append(other);
        }
        for (QJsonObject other : former) {
            other.insert(QStringLiteral("is_headquarters"), false);
            state.replace(kOffices, other);
        }
    }
    return true;
}

void createOffice(DemoState& state, const RecordedRequest& request, Responder& responder)
{
    const auto caller = enterQueryTenant(state, request, responder, kManage);
    if (!caller)
        return;
    const auto body = jsonBody(request, responder);
    if (!body)
        return;
    // The id must be in place before applyOffice runs, because the headquarters search compares
    // against it. The record joins the collection only after applyOffice accepts the body.
    QJsonObject office{{QStringLiteral("id"), state.newId(QStringLiteral("of"))},
                       {QStringLiteral("tenant_id"), caller->tenantId},
                       {QStringLiteral("phone_e164"), recordNull()},
                       {QStringLiteral("archived_at"), recordNull()},
                       {QStringLiteral("created_at"), nowText()}};
    if (!applyOffice(state, caller->tenantId, *body, office, responder))
        return;
    state.collection(kOffices).append(office);
    responder.json(withoutTenant(office), 201);
}

void updateOffice(DemoState& state, const RecordedRequest& request, Responder& responder)
{
    // The short circuit matters: change is dereferenced only when the record was found and the
    // caller admitted. The edited record takes effect in the collection through the replace below.
    auto change = beginRecordChange(state, request, responder, kManage, kOffices, kNotFound);
    if (!change
        || !applyOffice(state, change->caller.tenantId, change->body, change->record, responder))
        return;
    state.replace(kOffices, change->record);
    responder.json(withoutTenant(change->record));
}

// The office figures of a period (the current month in Istanbul unless the query names days).
void summary(DemoState& state, const RecordedRequest& request, Responder& responder)
{
    const auto caller = enterQueryTenant(state, request, responder);
    if (!caller)
        return;
    // The fixed three-hour offset decides which month is current: at 22:30 UTC on 31 January it is
    // already 1 February here, so February is reported.
    const QDate today = QDateTime::currentDateTimeUtc().toOffsetFromUtc(3 * 3600).date();
    const QString startText = request.queryValue(QStringLiteral("starts_at"));
    const QString endText = request.queryValue(QStringLiteral("ends_at"));
    const QDate first = startText.isEmpty() ? QDate(today.year(), today.month(), 1)
                                            : QDate::fromString(startText, Qt::ISODate);
    // Without an end, the period runs one month from its start, both days included: 1 February
    // 2025 gives 28 February, and 15 January gives 14 February. An unreadable start also makes
    // this date invalid, which is why the error below tests the start first.
    const QDate last = endText.isEmpty() ? first.addMonths(1).addDays(-1)
                                         : QDate::fromString(endText, Qt::ISODate);
    if (!first.isValid() || !last.isValid()) {
        fieldError(responder, QStringLiteral("query"),
                   first.isValid() ? QStringLiteral("ends_at") : QStringLiteral("starts_at"),
                   QStringLiteral("Geçerli bir tarih girin."));
        return;
    }
    // Counts the caller's unarchived records as they stand now; the period does not narrow these
    // figures.
    const auto live = [&](const QString& collection) {
        int count = 0;
        for (const auto& record : companyRecords(state, collection, caller->tenantId))
            count += isArchived(record) ? 0 : 1;
        return count;
    };
    qint64 spent = 0;
    for (const auto& expense :
         companyRecords(state, QStringLiteral("company_expenses"), caller->tenantId)) {
        // Only the first ten characters are parsed, so a stored "2025-03-14T09:00" counts as 14
        // March. An expense without an office id as text is left out, and a period whose end lies
        // before its start sums to zero.
        const QDate day =
            QDate::fromString(expense.value(u"expense_date").toString().left(10), Qt::ISODate);
        if (!isArchived(expense) && expense.value(u"office_id").isString() && day >= first
            && day <= last)
            spent += kurus::fromStored(expense.value(u"total_amount"));
    }
    responder.json(QJsonObject{
        {QStringLiteral("office_count"), live(kOffices)},
        {QStringLiteral("active_subscription_count"), live(QStringLiteral("office_subscriptions"))},
        {QStringLiteral("vehicle_count"), live(QStringLiteral("company_vehicles"))},
        {QStringLiteral("current_month_expense"), kurus::wireText(spent)}});
}

} // namespace

} // namespace office_routes

void registerOfficeRoutes(DevHttpServer& server, DemoState& state)
{
    using namespace office_routes;
    registerSection(server, state, QStringLiteral("offices"), kOffices, officeView);

    ApiRoutes routes(server, state);
    routes.add("POST", QStringLiteral("/company-operations/offices"), createOffice);
    routes.add("PUT", QStringLiteral("/company-operations/offices/{id}"), updateOffice);
    routes.add("GET", QStringLiteral("/company-operations/summary"), summary);
}

} // namespace devservice
