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

std::optional<QDate> officeRulesDay(const QJsonValue& value)
{
    if (!value.isString())
        return std::nullopt;
    const QString text = value.toString().trimmed();
    QDate day = QDate::fromString(text.left(10), Qt::ISODate);
    if (text.size() > 10) {
        const QDateTime instant = QDateTime::fromString(text, Qt::ISODateWithMs);
        if (!instant.isValid())
            return std::nullopt;
        day = instant.date();
    }
    if (!day.isValid())
        return std::nullopt;
    return day;
}

bool officeRulesWithin(QDate day, const DateRange& range)
{
    return day.isValid() && day >= range.start && day <= range.end;
}

} // namespace

QString km(qint64 value)
{
    const QString digits = Money::groupThousands(QString::number(value < 0 ? -value : value));
    return value < 0 ? QStringLiteral("-") + digits : digits;
}

QString oilStatus(const CompanyVehicleModel& vehicle)
{
    if (!vehicle.oilChangeRemainingKm)
        return QStringLiteral("Yağ bakım planı yok");
    const qint64 remaining = *vehicle.oilChangeRemainingKm;
    if (remaining < 0)
        return QStringLiteral("Yağ değişimi %1 km gecikti").arg(km(-remaining));
    if (remaining == 0)
        return QStringLiteral("Yağ değişimi kilometresi geldi");
    return QStringLiteral("Yağ değişimine %1 km").arg(km(remaining));
}

QString displayDate(const QJsonValue& value)
{
    const std::optional<QDate> day = officeRulesDay(value);
    return day ? formatDay(*day) : kOfficeRulesNoValue;
}

QString displayMoney(const QJsonValue& value)
{
    return Money::fromWire(value).value_or(Money()).toDisplayText();
}

DateRange overviewPeriod(const std::optional<DateRange>& range, QDate today)
{
    if (range)
        return *range;
    const QDate first(today.year(), today.month(), 1);
    return {first, first.addMonths(1).addDays(-1)};
}

std::optional<OverviewFigures> overviewFigures(const QList<CompanyExpenseModel>& expenses,
                                               const DateRange& period, Money periodTotal)
{
    OverviewFigures figures;
    for (const CompanyExpenseModel& expense : expenses) {
        if (!officeRulesWithin(expense.expenseDate, period))
            continue;
        ++figures.count;
        auto found = std::find_if(
            figures.categories.begin(), figures.categories.end(),
            [&](const CategoryTotal& entry) { return entry.category == expense.category; });
        if (found == figures.categories.end()) {
            figures.categories.append({expense.category, expense.totalAmount, 1});
        } else {
            const std::optional<Money> sum = Money::checkedSum(found->total, expense.totalAmount);
            if (!sum)
                return std::nullopt;
            found->total = *sum;
            ++found->count;
        }
    }
    std::stable_sort(
        figures.categories.begin(), figures.categories.end(),
        [](const CategoryTotal& a, const CategoryTotal& b) { return a.total > b.total; });
    if (figures.count > 0) {
        // Whole kuruş, rounded half away from zero.
        const qint64 kurus = periodTotal.kurus();
        const qint64 magnitude = (std::abs(kurus) * 2 + figures.count) / (2 * figures.count);
        figures.average = Money::fromKurus(kurus < 0 ? -magnitude : magnitude);
    }
    return figures;
}

double categoryShare(Money categoryTotal, Money periodTotal)
{
    if (periodTotal.kurus() <= 0)
        return 0.0;
    const double share =
        static_cast<double>(categoryTotal.kurus()) / static_cast<double>(periodTotal.kurus());
    return std::clamp(share, 0.0, 1.0);
}

QString distributionSubtitle(QDate firstDay)
{
    return QStringLiteral("%1 %2 içindeki giderler kategori ve kayıt sayısıyla gösterilir.")
        .arg(monthName(firstDay.month()))
        .arg(firstDay.year());
}

bool isListed(const CompanyExpenseModel& expense, const ExpenseFilter& filter)
{
    if (filter.officeId && expense.officeId != filter.officeId)
        return false;
    if (filter.category && expense.category != *filter.category)
        return false;
    if (filter.range && !officeRulesWithin(expense.expenseDate, *filter.range))
        return false;
    const QString needle = filter.search.trimmed().toLower();
    if (needle.isEmpty())
        return true;
    const QString haystack =
        QStringList{expense.title, expense.counterparty.value_or(QString()),
                    officeRulesText(expense.raw, u"invoice_number").value_or(QString())}
            .join(QLatin1Char(' '))
            .toLower();
    return haystack.contains(needle);
}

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
    std::optional<Money> total = Money();
    for (const CompanyExpenseModel& expense : expenses) {
        total = Money::checkedSum(*total, expense.totalAmount);
        if (!total)
            break;
    }
    return total;
}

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
    if (chosen && !categories.contains(*chosen))
        categories.append(*chosen);
    return categories;
}

std::optional<QList<OfficeDetailSection>> officeDetail(const CompanyOfficeModel& office,
                                                       const QList<CompanyExpenseModel>& expenses)
{
    if (office.depositUnreadable)
        return std::nullopt;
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
        if (expense.officeId != office.id)
            continue;
        sections.append({expense.title,
                         {{QStringLiteral("Tarih"), formatDay(expense.expenseDate)},
                          {QStringLiteral("Tutar"), expense.totalAmount.toDisplayText()},
                          {QStringLiteral("Kategori"), expenseCategoryLabel(expense.category)}}});
    }
    return sections;
}

std::optional<QList<OfficeDetailSection>>
subscriptionDetail(const OfficeSubscriptionModel& subscription, const QList<QJsonObject>& bills)
{
    const QJsonObject& ids = subscription.identifiers;
    QList<OfficeDetailSection> sections{
        {QStringLiteral("Abonelik bilgileri"),
         {{QStringLiteral("Sağlayıcı"), subscription.providerName},
          {QStringLiteral("Ofis"),
           subscription.officeName.value_or(QStringLiteral("Şirket geneli"))},
          {QStringLiteral("Sözleşme / hesap no"), officeRulesText(ids, u"hesap_sozlesme_no")},
          {QStringLiteral("Abone / tesisat no"), officeRulesText(ids, u"abone_tesisat_no")},
          {QStringLiteral("Sayaç / hizmet no"), officeRulesText(ids, u"sayac_hizmet_no")},
          {QStringLiteral("Fatura sayısı"), QString::number(subscription.billCount)}}}};
    for (const QJsonObject& bill : bills) {
        if (officeRulesText(bill, u"subscription_id") != subscription.id)
            continue;
        const QJsonValue monthValue = bill.value(u"period_month");
        const double month = monthValue.toDouble(0);
        if (!monthValue.isDouble() || month != std::floor(month) || month < 1 || month > 12)
            return std::nullopt;
        const std::optional<QString> consumption = officeRulesText(bill, u"consumption_amount");
        const bool paid = bill.value(u"payment_status").toString() == QStringLiteral("PAID");
        sections.append(
            {QStringLiteral("%1 %2").arg(monthName(static_cast<int>(month)),
                                         officeRulesText(bill, u"period_year").value_or(QString())),
             {{QStringLiteral("Fatura tarihi"), displayDate(bill.value(u"invoice_date"))},
              {QStringLiteral("Son ödeme"), displayDate(bill.value(u"due_date"))},
              {QStringLiteral("Net / vergi"), displayMoney(bill.value(u"net_amount"))
                                                  + QStringLiteral(" / ")
                                                  + displayMoney(bill.value(u"tax_amount"))},
              {QStringLiteral("Toplam"), displayMoney(bill.value(u"total_amount"))},
              {QStringLiteral("Tüketim"),
               consumption
                   ? std::optional(*consumption + QLatin1Char(' ')
                                   + officeRulesText(bill, u"consumption_unit").value_or(QString()))
                   : std::nullopt},
              {QStringLiteral("Ödeme"),
               paid ? QStringLiteral("Ödendi · ") + displayDate(bill.value(u"paid_on"))
                    : QStringLiteral("Henüz ödenmedi")},
              {QStringLiteral("Fatura numarası"), officeRulesText(bill, u"invoice_number")}}});
    }
    return sections;
}

std::optional<QList<OfficeDetailSection>> vehicleDetail(const CompanyVehicleModel& vehicle,
                                                        const QJsonObject& history)
{
    const QJsonValue fuel = history.value(u"fuel");
    const QJsonValue maintenance = history.value(u"maintenance");
    if (!fuel.isArray() || !maintenance.isArray())
        return std::nullopt;
    const auto withKm = [](const QJsonObject& entry, QStringView key) -> std::optional<QString> {
        const std::optional<QString> value = officeRulesText(entry, key);
        return value ? std::optional(*value + QStringLiteral(" km")) : std::nullopt;
    };
    QList<OfficeDetailSection> sections{
        {QStringLiteral("Araç bilgileri"),
         {{QStringLiteral("Marka / model"), vehicle.brand + QLatin1Char(' ') + vehicle.model},
          {QStringLiteral("Kilometre"), km(vehicle.currentKilometer) + QStringLiteral(" km")},
          {QStringLiteral("Ofis"), vehicle.officeName},
          {QStringLiteral("Sorumlu"), vehicle.responsibleEmployeeName},
          {QStringLiteral("Yağ bakım planı"), oilStatus(vehicle)}}}};
    for (const QJsonValue& value : fuel.toArray()) {
        const QJsonObject entry = value.toObject();
        sections.append(
            {QStringLiteral("Yakıt · ") + displayDate(entry.value(u"purchased_at")),
             {{QStringLiteral("İstasyon"), officeRulesText(entry, u"station_name")},
              {QStringLiteral("Yakıt"), officeRulesText(entry, u"fuel_type")},
              {QStringLiteral("Litre / birim fiyat"),
               officeRulesText(entry, u"litres").value_or(QString()) + QStringLiteral(" L × ")
                   + displayMoney(entry.value(u"unit_price"))},
              {QStringLiteral("Tutar"), displayMoney(entry.value(u"total_amount"))},
              {QStringLiteral("Kilometre"), withKm(entry, u"kilometer")}}});
    }
    for (const QJsonValue& value : maintenance.toArray()) {
        const QJsonObject entry = value.toObject();
        sections.append({QStringLiteral("Bakım · ") + displayDate(entry.value(u"serviced_on")),
                         {{QStringLiteral("İşlem"), officeRulesText(entry, u"maintenance_type")},
                          {QStringLiteral("Açıklama"), officeRulesText(entry, u"description")},
                          {QStringLiteral("Tutar"), displayMoney(entry.value(u"total_amount"))},
                          {QStringLiteral("Kilometre"), withKm(entry, u"kilometer")},
                          {QStringLiteral("Sonraki bakım"), withKm(entry, u"next_service_km")}}});
    }
    return sections;
}

std::optional<QList<OfficeDetailSection>> vendorDetail(const VendorModel& vendor,
                                                       const QList<QJsonObject>& contracts)
{
    QList<OfficeDetailSection> sections;
    for (const QJsonObject& contract : contracts) {
        if (officeRulesText(contract, u"vendor_id") != vendor.id)
            continue;
        const QJsonValue title = contract.value(u"title");
        if (!title.isString())
            return std::nullopt;
        sections.append(
            {title.toString(),
             {{QStringLiteral("Hizmet"), officeRulesText(contract, u"service_type")},
              {QStringLiteral("Ofis"), officeRulesText(contract, u"office_name")},
              {QStringLiteral("Dönemsel ücret"), displayMoney(contract.value(u"periodic_fee"))},
              {QStringLiteral("Başlangıç"), displayDate(contract.value(u"starts_on"))},
              {QStringLiteral("Bitiş"), displayDate(contract.value(u"ends_on"))},
              {QStringLiteral("Ödeme günü"), officeRulesText(contract, u"payment_day")}}});
    }
    return sections;
}

} // namespace velmora::office_expense_rules
