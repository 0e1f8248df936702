/*
 * Computes figures, filtered lists, picker choices and detail sections from lists that are already
 * loaded; the functions keep no state and leave their inputs unchanged. Amounts are added through
 * Money::checkedSum, and a sum that does not fit turns the whole answer into nothing rather than a
 * wrong figure. The overview and the expense filter share one inclusive date check, so both agree
 * on which days belong to a range. The detail builders turn models into titled rows of text; three
 * of them return nothing when a model lacks a part they need, which callers must tell apart from
 * an empty list of sections.
 */
#include "features/tenant/office_expenses/domain/office_expense_rules.h"

#include "features/tenant/company_operations/data/sent_text.h"
#include "features/tenant/office_expenses/domain/company_operations_labels.h"
#include "shared/format/date_formats.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <QJsonArray>

namespace velmora::office_expense_rules {

namespace {

const QString kOfficeRulesNoValue = QStringLiteral("—");

std::optional<QString> officeRulesText(const QJsonObject& object, QStringView key)
{
    return sentText(object.value(key));
}

// Both ends belong to the range: 1 March to 31 March holds an expense of 31 March. An invalid day
// is refused first, so an expense without a usable date counts in no period.
bool officeRulesWithin(QDate day, const DateRange& range)
{
    return day.isValid() && day >= range.start && day <= range.end;
}

} // namespace

QString km(qint64 value)
{
    // The sign is taken off before grouping and put back afterwards, so groupThousands receives
    // digits only.
    const QString digits = Money::groupThousands(QString::number(value < 0 ? -value : value));
    return value < 0 ? QStringLiteral("-") + digits : digits;
}

QString oilStatus(const CompanyVehicleModel& vehicle)
{
    // No remaining distance means no plan, which is different from a distance of 0, the point
    // where the change is due.
    if (!vehicle.oilChangeRemainingKm)
        return QStringLiteral("Yağ bakım planı yok");
    const qint64 remaining = *vehicle.oilChangeRemainingKm;
    // The text itself says the change is late, so the distance is negated: -300 reads "300 km
    // gecikti", without a minus sign.
    if (remaining < 0)
        return QStringLiteral("Yağ değişimi %1 km gecikti").arg(km(-remaining));
    if (remaining == 0)
        return QStringLiteral("Yağ değişimi kilometresi geldi");
    return QStringLiteral("Yağ değişimine %1 km").arg(km(remaining));
}

QString displayDate(const std::optional<QDate>& day)
{
    return day ? formatDay(*day) : kOfficeRulesNoValue;
}

DateRange overviewPeriod(const std::optional<DateRange>& range, QDate today)
{
    if (range)
        return *range;
    // The last day is found by going to the first of the next month and one day back, which
    // handles every month length: 15 February 2024 gives 1 February, then 1 March, then 29
    // February.
    const QDate first(today.year(), today.month(), 1);
    return {first, first.addMonths(1).addDays(-1)};
}

// Groups the expenses of the period in one pass, then sorts the groups and works out the average.
// Expenses outside the period affect neither the count nor the categories. With no expense in the
// period the result is still a value, with no categories, a count of 0 and the default average;
// nothing is returned only for a sum that does not fit.
std::optional<OverviewFigures> overviewFigures(const QList<CompanyExpenseModel>& expenses,
                                               const DateRange& period, Money periodTotal)
{
    OverviewFigures figures;
    for (const CompanyExpenseModel& expense : expenses) {
        if (!officeRulesWithin(expense.expenseDate, period))
            continue;
        ++figures.count;
        // A linear search keeps the categories in the order they first occur, which the stable
        // sort below relies on for equal totals.
        auto found = std::find_if(
            figures.categories.begin(), figures.categories.end(),
            [&](const CategoryTotal& entry) { return entry.category == expense.category; });
        if (found == figures.categories.end()) {
            // The first amount of a category is taken as it is; checkedSum is needed only from the
            // second one on.
            figures.categories.append({expense.category, expense.totalAmount, 1});
        } else {
            const std::optional<Money> sum = Money::checkedSum(found->total, expense.totalAmount);
            if (!sum)
                return std::nullopt;
            found->total = *sum;
            ++found->count;
        }
    }
    // The sort must stay stable: with rent 500, fuel 800 and water 500 the result is fuel, rent,
    // water, because rent occurred before water.
    std::stable_sort(
        figures.categories.begin(), figures.categories.end(),
        [](const CategoryTotal& a, const CategoryTotal& b) { return a.total > b.total; });
    // The guard keeps the division below away from a count of 0.
    if (figures.count > 0) {
        // Whole kuruş, rounded half away from zero.
        const qint64 kurus = periodTotal.kurus();
        // Doubling both sides adds half a divisor without fractions. For 1000 kuruş over 3
        // expenses: (2000 + 3) / 6 = 333. For 5 over 2: (10 + 2) / 4 = 3, so 2.5 goes up. The work
        // is done on the magnitude because integer division cuts toward zero; the sign returns on
        // the next line, so -5 over 2 gives -3.
        const qint64 magnitude = (std::abs(kurus) * 2 + figures.count) / (2 * figures.count);
        figures.average = Money::fromKurus(kurus < 0 ? -magnitude : magnitude);
    }
    return figures;
}

double categoryShare(Money categoryTotal, Money periodTotal)
{
    // Returning here also avoids a division by zero.
    if (periodTotal.kurus() <= 0)
        return 0.0;
    const double share =
        static_cast<double>(categoryTotal.kurus()) / static_cast<double>(periodTotal.kurus());
    // The two amounts may come from different sources, the loaded list and the service's total, so
    // the quotient can leave the range: 120 of 100 becomes 1, and a negative category total
    // becomes 0.
    return std::clamp(share, 0.0, 1.0);
}

QString distributionSubtitle(QDate firstDay)
{
    // Only the month and year of the day are used. The day must be valid, since an invalid QDate
    // answers 0 for both.
    return QStringLiteral("%1 %2 içindeki giderler kategori ve kayıt sayısıyla gösterilir.")
        .arg(monthName(firstDay.month()))
        .arg(firstDay.year());
}

// An expense must pass every condition that is set; an unset office, category or range and a blank
// search restrict nothing. An expense that belongs to no office is left out as soon as an office
// is chosen, because an empty optional differs from any id.
bool isListed(const CompanyExpenseModel& expense, const ExpenseFilter& filter)
{
    if (filter.officeId && expense.officeId != filter.officeId)
        return false;
    if (filter.category && expense.category != *filter.category)
        return false;
    if (filter.range && !officeRulesWithin(expense.expenseDate, *filter.range))
        return false;
    // Needle and haystack are both lower-cased the same way, so case does not matter. Trimming
    // lets a search of spaces alone count as no search.
    const QString needle = filter.search.trimmed().toLower();
    if (needle.isEmpty())
        return true;
    // Title, counterparty and invoice number are searched as one text. The space between them
    // stops the end of one field from running into the start of the next, while a search such as
    // "elektrik delta" can still match a title ending in the first word and a counterparty
    // starting with the second.
    const QString haystack =
        QStringList{expense.title, expense.counterparty.value_or(QString()),
                    officeRulesText(expense.raw, u"invoice_number").value_or(QString())}
            .join(QLatin1Char(' '))
            .toLower();
    return haystack.contains(needle);
}

// The listed expenses keep the order of the loaded list.
QList<CompanyExpenseModel> listedExpenses(const QList<CompanyExpenseModel>& expenses,
                                          const ExpenseFilter& filter)
{
    QList<CompanyExpenseModel> listed;
    for (const CompanyExpenseModel& expense : expenses) {
        if (isListed(expense, filter))
            listed.append(expense);
    }
    return listed;
}

std::optional<Money> totalOf(const QList<CompanyExpenseModel>& expenses)
{
    // An empty list gives the default amount, not an empty optional, which is kept for a sum that
    // does not fit.
    std::optional<Money> total = Money();
    for (const CompanyExpenseModel& expense : expenses) {
        total = Money::checkedSum(*total, expense.totalAmount);
        // The loop has to stop here, because the next round would read the value of an empty
        // optional.
        if (!total)
            break;
    }
    return total;
}

// Positive and negative amounts are summed apart, since a total over everything can hide a large
// part: 900, -900 and 900 add up to 900, yet the two positive ones alone make 1800. If both sides
// fit, a filter or category that picks some of the expenses cannot produce a sum that does not.
bool expensesAddUp(const QList<CompanyExpenseModel>& expenses)
{
    // Any partial sum lies between the sum of the negative amounts and that of the positive ones.
    Money positive;
    Money negative;
    for (const CompanyExpenseModel& expense : expenses) {
        Money& side = expense.totalAmount < Money() ? negative : positive;
        const std::optional<Money> sum = Money::checkedSum(side, expense.totalAmount);
        if (!sum)
            return false;
        side = *sum;
    }
    return true;
}

QList<QPair<QString, QString>> officeChoices(const QList<CompanyOfficeModel>& offices,
                                             const QList<CompanyExpenseModel>& expenses)
{
    QList<QPair<QString, QString>> choices;
    // Adds an office or renames the one already in the list, so an id appears once and keeps its
    // first position. When several expenses name the same office, the last one decides the text.
    const auto put = [&choices](const QString& id, const QString& name) {
        for (auto& choice : choices) {
            if (choice.first == id) {
                choice.second = name;
                return;
            }
        }
        choices.append({id, name});
    };
    for (const CompanyOfficeModel& office : offices)
        put(office.id, office.name);
    for (const CompanyExpenseModel& expense : expenses) {
        const std::optional<QString> officeId = expense.officeId;
        // Expenses of the whole company carry no office id and add no choice.
        if (!officeId)
            continue;
        put(*officeId, expense.officeName.value_or(QStringLiteral("Arşivlenmiş ofis")));
    }
    return choices;
}

QStringList categoryChoices(const QList<CompanyExpenseModel>& expenses,
                            const std::optional<QString>& chosen)
{
    QStringList categories;
    for (const CompanyExpenseModel& expense : expenses) {
        if (!categories.contains(expense.category))
            categories.append(expense.category);
    }
    // The chosen category goes last and only when no loaded expense has it, so a picker can still
    // show the current choice after a reload.
    if (chosen && !categories.contains(*chosen))
        categories.append(*chosen);
    return categories;
}

std::optional<QList<OfficeDetailSection>> officeDetail(const CompanyOfficeModel& office,
                                                       const QList<CompanyExpenseModel>& expenses)
{
    // Checked before any section is built: a deposit that could not be read must not look like an
    // office without one.
    if (office.depositUnreadable)
        return std::nullopt;
    // Any occupancy other than RENTED is shown as owned by the company.
    const bool rented = office.occupancyType == QStringLiteral("RENTED");
    const std::optional<Money>& deposit = office.depositAmount;
    QList<OfficeDetailSection> sections{
        {QStringLiteral("Ofis bilgileri"),
         {{QStringLiteral("Adres"), office.addressLine},
          {QStringLiteral("Şehir"), office.city},
          {QStringLiteral("İlçe"), office.district},
          {QStringLiteral("Kullanım"),
           rented ? QStringLiteral("Kiralık") : QStringLiteral("Şirkete ait")},
          {QStringLiteral("Aylık kira"),
           office.monthlyRent ? std::optional(office.monthlyRent->toDisplayText()) : std::nullopt},
          {QStringLiteral("Mülk sahibi"), office.landlordName},
          {QStringLiteral("Depozito"),
           deposit ? std::optional(deposit->toDisplayText()) : std::nullopt},
          {QStringLiteral("Kira ödeme günü"), office.rentPaymentDay}}}};
    for (const CompanyExpenseModel& expense : expenses) {
        // An expense without an office differs from every id and is skipped as well.
        if (expense.officeId != office.id)
            continue;
        sections.append({expense.title,
                         {{QStringLiteral("Tarih"), formatDay(expense.expenseDate)},
                          {QStringLiteral("Tutar"), expense.totalAmount.toDisplayText()},
                          {QStringLiteral("Kategori"), expenseCategoryLabel(expense.category)}}});
    }
    return sections;
}

// Builds the subscription's own section first, then one per bill in the order of the given list. A
// single bill of this subscription without a month makes the whole detail fail, as its section
// title needs one.
std::optional<QList<OfficeDetailSection>>
subscriptionDetail(const OfficeSubscriptionModel& subscription,
                   const QList<SubscriptionBillModel>& bills)
{
    QList<OfficeDetailSection> sections{
        {QStringLiteral("Abonelik bilgileri"),
         {{QStringLiteral("Sağlayıcı"), subscription.providerName},
          {QStringLiteral("Ofis"),
           subscription.officeName.value_or(QStringLiteral("Şirket geneli"))},
          {QStringLiteral("Sözleşme / hesap no"), subscription.contractNumber},
          {QStringLiteral("Abone / tesisat no"), subscription.installationNumber},
          {QStringLiteral("Sayaç / hizmet no"), subscription.meterNumber},
          {QStringLiteral("Fatura sayısı"), QString::number(subscription.billCount)}}}};
    for (const SubscriptionBillModel& bill : bills) {
        // This test must come before the month test, otherwise an unreadable bill of another
        // subscription would fail this detail.
        if (bill.subscriptionId != subscription.id)
            continue;
        if (!bill.periodMonth)
            return std::nullopt;
        sections.append(
            {QStringLiteral("%1 %2").arg(monthName(*bill.periodMonth),
                                         bill.periodYear.value_or(QString())),
             {{QStringLiteral("Fatura tarihi"), displayDate(bill.invoiceDate)},
              {QStringLiteral("Son ödeme"), displayDate(bill.dueDate)},
              {QStringLiteral("Net / vergi"), bill.netAmount.toDisplayText() + QStringLiteral(" / ")
                                                  + bill.taxAmount.toDisplayText()},
              {QStringLiteral("Toplam"), bill.totalAmount.toDisplayText()},
              {QStringLiteral("Tüketim"),
               bill.consumptionAmount ? std::optional(*bill.consumptionAmount + QLatin1Char(' ')
                                                      + bill.consumptionUnit.value_or(QString()))
                                      : std::nullopt},
              {QStringLiteral("Ödeme"), bill.paid
                                            ? QStringLiteral("Ödendi · ") + displayDate(bill.paidOn)
                                            : QStringLiteral("Henüz ödenmedi")},
              {QStringLiteral("Fatura numarası"), bill.invoiceNumber}}});
    }
    return sections;
}

// Vehicle data first, then all fuel purchases, then all maintenance entries, each group in the
// order of the history. Unlike the other details it has no failing case: absent texts stay empty
// optionals or get a substitute.
QList<OfficeDetailSection> vehicleDetail(const CompanyVehicleModel& vehicle,
                                         const VehicleHistory& history)
{
    // An absent reading stays absent, so no row with a bare " km" appears.
    const auto withKm = [](const std::optional<QString>& value) -> std::optional<QString> {
        return value ? std::optional(*value + QStringLiteral(" km")) : std::nullopt;
    };
    QList<OfficeDetailSection> sections{
        {QStringLiteral("Araç bilgileri"),
         {{QStringLiteral("Marka / model"), vehicle.brand + QLatin1Char(' ') + vehicle.model},
          {QStringLiteral("Kilometre"), km(vehicle.currentKilometer) + QStringLiteral(" km")},
          {QStringLiteral("Ofis"), vehicle.officeName},
          {QStringLiteral("Sorumlu"), vehicle.responsibleEmployeeName},
          {QStringLiteral("Yağ bakım planı"), oilStatus(vehicle)}}}};
    for (const VehicleHistory::Fuel& entry : history.fuel) {
        sections.append({QStringLiteral("Yakıt · ") + displayDate(entry.purchasedOn),
                         {{QStringLiteral("İstasyon"), entry.station},
                          {QStringLiteral("Yakıt"), entry.fuelType},
                          {QStringLiteral("Litre / birim fiyat"),
                           entry.litres.value_or(QString()) + QStringLiteral(" L × ")
                               + entry.unitPrice.toDisplayText()},
                          {QStringLiteral("Tutar"), entry.totalAmount.toDisplayText()},
                          {QStringLiteral("Kilometre"), withKm(entry.kilometre)}}});
    }
    for (const VehicleHistory::Maintenance& entry : history.maintenance) {
        sections.append({QStringLiteral("Bakım · ") + displayDate(entry.servicedOn),
                         {{QStringLiteral("İşlem"), entry.type},
                          {QStringLiteral("Açıklama"), entry.description},
                          {QStringLiteral("Tutar"), entry.totalAmount.toDisplayText()},
                          {QStringLiteral("Kilometre"), withKm(entry.kilometre)},
                          {QStringLiteral("Sonraki bakım"), withKm(entry.nextServiceKm)}}});
    }
    return sections;
}

// Only contracts become sections. A vendor without contracts gives an empty list, while a contract
// of this vendor without a title gives nothing at all.
std::optional<QList<OfficeDetailSection>> vendorDetail(const VendorModel& vendor,
                                                       const QList<VendorContractModel>& contracts)
{
    QList<OfficeDetailSection> sections;
    for (const VendorContractModel& contract : contracts) {
        // Contracts of other vendors are passed over before the title is checked, so they cannot
        // fail this vendor's detail.
        if (contract.vendorId != vendor.id)
            continue;
        if (!contract.title)
            return std::nullopt;
        sections.append({*contract.title,
                         {{QStringLiteral("Hizmet"), contract.serviceType},
                          {QStringLiteral("Ofis"), contract.officeName},
                          {QStringLiteral("Dönemsel ücret"), contract.periodicFee.toDisplayText()},
                          {QStringLiteral("Başlangıç"), displayDate(contract.startsOn)},
                          {QStringLiteral("Bitiş"), displayDate(contract.endsOn)},
                          {QStringLiteral("Ödeme günü"), contract.paymentDay}}});
    }
    return sections;
}

} // namespace velmora::office_expense_rules
