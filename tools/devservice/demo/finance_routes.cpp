/*
 * Answers the analytics request by loading a company's stored records into typed books and working
 * out the figures from that one copy. The handler checks the caller and then the two dates, and a
 * failed check ends the request before anything is loaded. It then sums the money of the period
 * and of the one it is compared with, ages the open amounts and adds a six-month trend. Amounts
 * stay whole kuruş in qint64 until kurus::wireNumber writes them out, so the sums gather no
 * rounding errors. The books are built anew for each request, so a changed record shows in the
 * next answer.
 */
#include "demo/finance_routes.h"

#include "demo/demo_state.h"
#include "demo/kit/api_routes.h"
#include "demo/kit/back_office_records.h"
#include "demo/kit/kurus.h"
#include "demo/kit/tenant_scope.h"
#include "server/dev_http_server.h"

#include <algorithm>
#include <cmath>
#include <QJsonArray>

namespace devservice {

namespace finance_routes {

using namespace tenant_scope;

namespace {

// The right that enterQueryTenant asks of the caller before any figure is read.
const QString kRead = QStringLiteral("dues.read");

// A period of whole days, both ends included.
struct Period {
    QDate first;
    QDate last;

    // An invalid day lies in no period, so an unpaid invoice or a record without a readable date
    // adds nothing to the sums.
    bool contains(const QDate& day) const { return day.isValid() && day >= first && day <= last; }
};

// What one company's books hold, each entry an amount in kuruş on a day.
struct Entry {
    qint64 amount = 0;
    QDate day;
};

// A unit's charge for the ageing of the site receivables.
struct Charge {
    QString unitId;
    qint64 amount = 0;
    QDate postedOn;
    QDate dueOn;
};

// A service invoice of the company.
struct Invoice {
    qint64 amount = 0;
    QDate issuedOn;
    QDate dueOn;
    QDate paidOn; // invalid while unpaid
};

// The records reduced to amounts and days. One load serves both periods, the ageing and the trend,
// so the figures of an answer agree with each other. Days that could not be read are kept as
// invalid dates, and the code that uses them decides what that means.
struct Books {
    QList<Invoice> invoices;
    QList<Entry> expenses;
    QList<Entry> expensesPaid;
    QList<Charge> charges;
    QList<std::pair<QString, Entry>> collections; // by unit
    QList<Entry> siteSpending;
};

// Reads only the first ten characters, so 2026-03-05T21:30:00Z gives 5 March, the day as written,
// with no shift of time zone. A null or missing value gives an invalid date.
QDate storedDay(const QJsonValue& value)
{
    return QDate::fromString(value.toString().left(10), Qt::ISODate);
}

// The day an instant falls on in Istanbul.
QDate istanbulDay(const QJsonValue& value)
{
    // The offset is a fixed three hours. An instant of 2026-03-31T21:30:00Z falls on 1 April here,
    // while storedDay would read 31 March and put the money in another month.
    const auto instant = parseInstant(value);
    return instant ? instant->toOffsetFromUtc(3 * 3600).date() : QDate();
}

// Walks the whole collection and keeps the records with a matching tenant_id. booksOf reads its
// collections only through this filter, which is what keeps other companies' money out of the
// figures.
QList<QJsonObject> ofCompany(DemoState& state, const QString& collection, const QString& tenantId)
{
    QList<QJsonObject> records;
    for (const auto& value : state.collection(collection)) {
        const auto record = value.toObject();
        if (record.value(u"tenant_id").toString() == tenantId)
            records.append(record);
    }
    return records;
}

Books booksOf(DemoState& state, const QString& tenantId)
{
    Books books;
    for (const auto& invoice : ofCompany(state, QStringLiteral("service_invoices"), tenantId))
        books.invoices.append(
            {kurus::fromStored(invoice.value(u"amount")), storedDay(invoice.value(u"issued_on")),
             storedDay(invoice.value(u"due_on")), storedDay(invoice.value(u"paid_on"))});
    for (const auto& expense : ofCompany(state, QStringLiteral("company_expenses"), tenantId)) {
        // An archived expense is out of the books (the office page's archive still lists it).
        if (back_office_records::isArchived(expense))
            continue;
        const qint64 amount = kurus::fromStored(expense.value(u"total_amount"));
        books.expenses.append({amount, storedDay(expense.value(u"expense_date"))});
        // An expense counts as spending on its expense_date and as cash out on its paid_on, which
        // may fall in different periods: one of 28 March paid on 4 April is March's expense and
        // April's cash out. The status decides whether it was paid, so a paid_on without PAID is
        // ignored.
        if (expense.value(u"payment_status").toString() == u"PAID")
            books.expensesPaid.append({amount, storedDay(expense.value(u"paid_on"))});
    }
    for (const auto& run : ofCompany(state, QStringLiteral("charge_runs"), tenantId)) {
        // A reversed run is dropped with all its lines, so it counts neither among the charges of
        // its month nor among the open amounts.
        if (run.value(u"status").toString() == u"REVERSED")
            continue;
        const QDate posted = istanbulDay(run.value(u"posted_at"));
        // A run without a due_at text is due on the day it was posted, so its charges start to age
        // from then.
        const QDate due =
            run.value(u"due_at").isString() ? istanbulDay(run.value(u"due_at")) : posted;
        // Each line becomes a charge of its own because siteReceivables settles unit by unit; the
        // posting and due days come from the run and are the same for its lines.
        for (const auto& value : run.value(u"lines").toArray()) {
            const auto line = value.toObject();
            books.charges.append({line.value(u"unit_id").toString(),
                                  kurus::fromStored(line.value(u"amount")), posted, due});
        }
    }
    for (const auto& collection : ofCompany(state, QStringLiteral("dues_collections"), tenantId))
        books.collections.append({collection.value(u"unit_id").toString(),
                                  {kurus::fromStored(collection.value(u"amount")),
                                   storedDay(collection.value(u"occurred_on"))}});
    for (const auto& spending : ofCompany(state, QStringLiteral("property_expenses"), tenantId))
        books.siteSpending.append(
            {kurus::fromStored(spending.value(u"amount")), storedDay(spending.value(u"spent_on"))});
    return books;
}

qint64 sumIn(const QList<Entry>& entries, const Period& period)
{
    qint64 total = 0;
    for (const auto& entry : entries) {
        if (period.contains(entry.day))
            total += entry.amount;
    }
    return total;
}

// The money that moved in a period, in kuruş.
struct Flows {
    qint64 revenue = 0;
    qint64 expense = 0;
    qint64 cashIn = 0;
    qint64 cashOut = 0;
    qint64 charges = 0;
    qint64 collections = 0;
    qint64 siteCashOut = 0;
};

// Each figure goes by its own date: revenue by the issue day, cash in by the payment day, charges
// by the posting day. An invoice issued on 20 March and paid on 10 April is March's revenue and
// April's cash in. With both days inside the period it adds to both figures, which are reported
// apart and not summed.
Flows flowsIn(const Books& books, const Period& period)
{
    Flows flows;
    for (const auto& invoice : books.invoices) {
        if (period.contains(invoice.issuedOn))
            flows.revenue += invoice.amount;
        if (period.contains(invoice.paidOn))
            flows.cashIn += invoice.amount;
    }
    flows.expense = sumIn(books.expenses, period);
    flows.cashOut = sumIn(books.expensesPaid, period);
    for (const auto& charge : books.charges) {
        if (period.contains(charge.postedOn))
            flows.charges += charge.amount;
    }
    for (const auto& [unit, entry] : books.collections) {
        if (period.contains(entry.day))
            flows.collections += entry.amount;
    }
    flows.siteCashOut = sumIn(books.siteSpending, period);
    return flows;
}

// The period compared with: the same number of whole months before a period of whole months,
// else the same number of days just before it.
Period comparisonOf(const Period& period)
{
    // A period is whole months when it starts on a 1st and the day after its end is a 1st too,
    // which works for months of any length. 1 February to 31 March 2026 gives 3 - 2 + 1 = 2
    // months, so it is compared with 1 December 2025 to 31 January 2026.
    if (period.first.day() == 1 && period.last.addDays(1).day() == 1) {
        const int months = (period.last.year() - period.first.year()) * 12 + period.last.month()
                           - period.first.month() + 1;
        return {period.first.addMonths(-months), period.first.addDays(-1)};
    }
    // Both ends count, hence the added one: 10 to 16 March is 7 days and is compared with 3 to 9
    // March.
    const qint64 days = period.first.daysTo(period.last) + 1;
    return {period.first.addDays(-days), period.first.addDays(-1)};
}

// Divides by the size of the previous figure without its sign, so a rise stays positive even from
// a loss: -200 to -100 gives 50. Scaling by 10000 before rounding and by 100 after it keeps two
// decimals, so 300 to 400 gives 33.33.
QJsonObject metric(qint64 current, qint64 previous)
{
    QJsonValue change(QJsonValue::Null);
    // There is no percentage of zero, so the change stays null when the previous figure is zero.
    if (previous != 0)
        change =
            std::round(double(current - previous) / double(std::llabs(previous)) * 10000.0) / 100.0;
    return {{QStringLiteral("current"), kurus::wireNumber(current)},
            {QStringLiteral("previous"), kurus::wireNumber(previous)},
            {QStringLiteral("change_percent"), change}};
}

// Open amounts by how many days past due they are on `asOf`.
struct Aging {
    qint64 buckets[5] = {0, 0, 0, 0, 0}; // not due, 1–30, 31–60, 61–90, over 90
    int records = 0;

    void add(qint64 open, const QDate& dueOn, const QDate& asOf)
    {
        // A fully settled charge arrives here as zero and must not raise the record count.
        if (open <= 0)
            return;
        // The due day itself is not late. On 31 March 2026 an amount due that day is in bucket 0,
        // one due on 1 March is 30 days late and in bucket 1, and one due on 28 February is 31
        // days late and in bucket 2. Without a valid due day the amount counts as not due.
        const qint64 late = dueOn.isValid() ? dueOn.daysTo(asOf) : 0;
        const int bucket = late <= 0 ? 0 : late <= 30 ? 1 : late <= 60 ? 2 : late <= 90 ? 3 : 4;
        buckets[bucket] += open;
        ++records;
    }

    QJsonObject toJson() const
    {
        // Summed from the buckets rather than kept apart, so the total cannot drift from the parts
        // shown beside it.
        qint64 total = 0;
        for (const qint64 amount : buckets)
            total += amount;
        return {{QStringLiteral("not_due"), kurus::wireNumber(buckets[0])},
                {QStringLiteral("overdue_1_30"), kurus::wireNumber(buckets[1])},
                {QStringLiteral("overdue_31_60"), kurus::wireNumber(buckets[2])},
                {QStringLiteral("overdue_61_90"), kurus::wireNumber(buckets[3])},
                {QStringLiteral("overdue_over_90"), kurus::wireNumber(buckets[4])},
                {QStringLiteral("total"), kurus::wireNumber(total)},
                {QStringLiteral("record_count"), records}};
    }
};

// The units' open charges on `asOf`: what was charged until then, settled oldest first by what
// was collected until then.
Aging siteReceivables(const Books& books, const QDate& asOf)
{
    QHash<QString, QList<Charge>> charges;
    for (const auto& charge : books.charges) {
        // Charges and collections are cut off at the same day. If later collections were let in,
        // they would settle charges that were still open on `asOf`.
        if (charge.postedOn.isValid() && charge.postedOn <= asOf)
            charges[charge.unitId].append(charge);
    }
    QHash<QString, qint64> collected;
    for (const auto& [unit, entry] : books.collections) {
        if (entry.day.isValid() && entry.day <= asOf)
            collected[unit] += entry.amount;
    }
    Aging aging;
    for (auto it = charges.begin(); it != charges.end(); ++it) {
        auto& unitCharges = it.value();
        // The order decides which charges stay open, and so which bucket the unpaid rest falls in.
        std::sort(unitCharges.begin(), unitCharges.end(),
                  [](const Charge& a, const Charge& b) { return a.dueOn < b.dueOn; });
        // A unit without collections starts from zero. The money of one unit is not used for the
        // charges of another.
        qint64 left = collected.value(it.key());
        for (const auto& charge : unitCharges) {
            // With charges of 500 due in January and 500 due in February and 700 collected, the
            // first takes 500 and the second the remaining 200, so 300 is aged from February as
            // one record. Money left after the last charge is not reported as a credit.
            const qint64 settled = std::min(left, charge.amount);
            left -= settled;
            aging.add(charge.amount - settled, charge.dueOn, asOf);
        }
    }
    return aging;
}

// Rebuilds what was open at the end of `asOf`, not what is open now. For 31 March, an invoice
// issued on 10 March and paid on 5 April still counts, while one paid on 31 March does not. An
// invoice is open in full or not at all, as there are no part payments here.
Aging serviceReceivables(const Books& books, const QDate& asOf)
{
    Aging aging;
    for (const auto& invoice : books.invoices) {
        const bool issued = invoice.issuedOn.isValid() && invoice.issuedOn <= asOf;
        const bool unpaid = !invoice.paidOn.isValid() || invoice.paidOn > asOf;
        if (issued && unpaid)
            aging.add(invoice.amount, invoice.dueOn, asOf);
    }
    return aging;
}

// Gives six calendar months, oldest first, however long the chosen period is. The last month is
// counted whole even when the period ends inside it: an end of 10 March gives October to March,
// with March running to the 31st.
QJsonArray monthlyTrend(const Books& books, const QDate& last)
{
    QJsonArray months;
    // Stepping back from the 1st keeps addMonths exact; from a 31st it would be cut to the last
    // day of a shorter month.
    const QDate lastMonth(last.year(), last.month(), 1);
    for (int back = 5; back >= 0; --back) {
        const QDate start = lastMonth.addMonths(-back);
        const Flows flows = flowsIn(books, {start, start.addMonths(1).addDays(-1)});
        months.append(QJsonObject{
            {QStringLiteral("month"), start.toString(Qt::ISODate)},
            {QStringLiteral("company_accrued_revenue"), kurus::wireNumber(flows.revenue)},
            {QStringLiteral("company_expense"), kurus::wireNumber(flows.expense)},
            {QStringLiteral("company_cash_in"), kurus::wireNumber(flows.cashIn)},
            {QStringLiteral("company_cash_out"), kurus::wireNumber(flows.cashOut)},
            {QStringLiteral("property_charge"), kurus::wireNumber(flows.charges)},
            {QStringLiteral("property_collection"), kurus::wireNumber(flows.collections)},
            {QStringLiteral("property_cash_out"), kurus::wireNumber(flows.siteCashOut)}});
    }
    return months;
}

// These notes tell the reader the rules that booksOf, flowsIn, comparisonOf and the ageing apply,
// so a change to those rules needs its sentence changed here too. The array is built on the first
// call and shared after that.
const QJsonArray& accountingBasis()
{
    static const QJsonArray notes{
        QStringLiteral("Şirket cirosu yalnızca sözleşmeli yönetim hizmet bedellerinden ve "
                       "faturalandırılan ek hizmetlerden oluşur; site aidatları ciroya dahil "
                       "edilmez."),
        QStringLiteral("Site tahakkukları, iptal edilmemiş borçlandırmaların dönem içinde kesilen "
                       "tutarlarıdır."),
        QStringLiteral("Site tahsilatları, yönetimin kaydettiği tahsilatları ve onaylanan ödeme "
                       "bildirimlerini kapsar; bekleyen ve reddedilen bildirimler dahil değildir."),
        QStringLiteral("Nakit akışı, ödeme tarihi dönem içinde kalan fatura tahsilatlarını ve "
                       "ödenmiş giderleri gösterir."),
        QStringLiteral("Karşılaştırma dönemi, seçilen dönemden hemen önceki eşit uzunluktaki "
                       "dönemdir; tam aylık bir dönemde önceki aylardır."),
        QStringLiteral("Alacak yaşlandırma, dönem sonundaki (gelecekteki bir dönemde bugünkü) açık "
                       "tutarları vade tarihine göre dilimlere ayırır.")};
    return notes;
}

// On a missing or impossible day, such as 2026-02-30, the field error is already answered here, so
// a caller that gets nullopt must return without answering again.
std::optional<QDate> queryDay(const RecordedRequest& request, const QString& key,
                              Responder& responder)
{
    const QDate day = QDate::fromString(request.queryValue(key), QStringLiteral("yyyy-MM-dd"));
    if (!day.isValid()) {
        fieldError(responder, QStringLiteral("query"), key,
                   QStringLiteral("Geçerli bir tarih girin (yyyy-MM-dd)."));
        return std::nullopt;
    }
    return day;
}

void analytics(DemoState& state, const RecordedRequest& request, Responder& responder)
{
    const auto caller = enterQueryTenant(state, request, responder, kRead);
    if (!caller)
        return;
    const auto first = queryDay(request, QStringLiteral("starts_on"), responder);
    if (!first)
        return;
    const auto last = queryDay(request, QStringLiteral("ends_on"), responder);
    if (!last)
        return;
    // A period of a single day is allowed. The order is checked before comparisonOf, whose month
    // and day counts rely on the first day not being after the last.
    if (*last < *first) {
        responder.detail(422, QStringLiteral("Dönem sonu, dönem başından önce olamaz."));
        return;
    }
    const Period period{*first, *last};
    const Period comparison = comparisonOf(period);
    const Books books = booksOf(state, caller->tenantId);
    const Flows now = flowsIn(books, period);
    const Flows before = flowsIn(books, comparison);
    // For a past period the ageing shows what was open at its end; for one that ends in the future
    // it stops at today, since later payments are not known yet.
    const QDate asOf = std::min(*last, QDate::currentDate());

    // Results and net flows are subtracted first and compared after that, so their percentage is
    // that of the difference itself: 500 - 300 now against 400 - 300 before is 200 against 100, a
    // change of 100.
    responder.json(QJsonObject{
        {QStringLiteral("starts_on"), period.first.toString(Qt::ISODate)},
        {QStringLiteral("ends_on"), period.last.toString(Qt::ISODate)},
        {QStringLiteral("comparison_starts_on"), comparison.first.toString(Qt::ISODate)},
        {QStringLiteral("comparison_ends_on"), comparison.last.toString(Qt::ISODate)},
        {QStringLiteral("company_accrued_revenue"), metric(now.revenue, before.revenue)},
        {QStringLiteral("company_expense"), metric(now.expense, before.expense)},
        {QStringLiteral("company_operational_result"),
         metric(now.revenue - now.expense, before.revenue - before.expense)},
        {QStringLiteral("company_cash_in"), metric(now.cashIn, before.cashIn)},
        {QStringLiteral("company_cash_out"), metric(now.cashOut, before.cashOut)},
        {QStringLiteral("company_net_cash_flow"),
         metric(now.cashIn - now.cashOut, before.cashIn - before.cashOut)},
        {QStringLiteral("property_charges"), metric(now.charges, before.charges)},
        {QStringLiteral("property_collections"), metric(now.collections, before.collections)},
        {QStringLiteral("property_cash_out"), metric(now.siteCashOut, before.siteCashOut)},
        {QStringLiteral("property_net_cash_flow"),
         metric(now.collections - now.siteCashOut, before.collections - before.siteCashOut)},
        {QStringLiteral("property_receivable_aging"), siteReceivables(books, asOf).toJson()},
        {QStringLiteral("service_receivable_aging"), serviceReceivables(books, asOf).toJson()},
        {QStringLiteral("monthly_trend"), monthlyTrend(books, period.last)},
        {QStringLiteral("accounting_basis"), accountingBasis()}});
}

} // namespace
} // namespace finance_routes

void registerFinanceRoutes(DevHttpServer& server, DemoState& state)
{
    using namespace finance_routes;
    ApiRoutes routes(server, state);
    routes.add("GET", QStringLiteral("/finance/analytics"), analytics);
}

} // namespace devservice
