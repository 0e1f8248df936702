/*
 * Converts between what stands in form fields and what goes over the wire, holding no state
 * between calls. Typed amounts run through `InputRules::tryParseCurrency`; in the bodies, blank or
 * unreadable ones become null. The body builders gather these pieces into JSON objects; those for
 * offices and expenses start from the object received earlier, so keys the form does not know go
 * back as they came. The message functions return nothing when the text passes.
 */
#include "features/tenant/company_operations/domain/company_record_rules.h"

#include "shared/forms/input_rules.h"

#include <array>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace velmora::company_record_rules {

namespace {

constexpr std::array<QStringView, 12> kRecordMonthNames{u"Ocak",  u"Şubat",   u"Mart",   u"Nisan",
                                                        u"Mayıs", u"Haziran", u"Temmuz", u"Ağustos",
                                                        u"Eylül", u"Ekim",    u"Kasım",  u"Aralık"};

QJsonValue recordTextOrNull(const QString& text)
{
    const QString value = text.trimmed();
    return value.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(value);
}

// Null means blank or unreadable; a field that holds "0,00" still sends an amount.
QJsonValue recordMoneyOrNull(const QString& text)
{
    const std::optional<QString> amount = moneyValue(text);
    return amount ? QJsonValue(*amount) : QJsonValue(QJsonValue::Null);
}

// Writes all three keys in both cases. The object of an edited expense may still hold an earlier
// day and method, and the nulls of a pending payment replace them.
void recordPaymentKeys(QJsonObject& body, const PaymentChoice& payment)
{
    body.insert(u"payment_status"_s, payment.paid ? u"PAID"_s : u"PENDING"_s);
    body.insert(u"paid_on"_s,
                payment.paid ? QJsonValue(isoDate(payment.paidOn)) : QJsonValue(QJsonValue::Null));
    body.insert(u"payment_method"_s,
                payment.paid ? QJsonValue(payment.method) : QJsonValue(QJsonValue::Null));
}

} // namespace

QString inputMoney(Money amount)
{
    const qint64 kurus = amount.kurus();
    // The sign is split off first, since -5 / 100 is 0 and would lose it: -5 becomes magnitude 5,
    // then "-", "0" and "05", so "-0,05".
    const qint64 magnitude = kurus < 0 ? -kurus : kurus;
    return (kurus < 0 ? u"-"_s : QString()) + QString::number(magnitude / 100) + u','
           + QString::number(magnitude % 100).rightJustified(2, u'0');
}

QString inputMoney(const QJsonValue& value)
{
    return inputMoney(Money::fromWire(value).value_or(Money()));
}

Money value(const QString& text)
{
    return InputRules::tryParseCurrency(text).value_or(Money());
}

std::optional<QString> moneyValue(const QString& text)
{
    if (text.trimmed().isEmpty())
        return std::nullopt;
    const std::optional<Money> amount = InputRules::tryParseCurrency(text);
    if (!amount)
        return std::nullopt;
    return amount->toWireText();
}

std::optional<QString> decimal(const QString& text)
{
    QString number = text.trimmed();
    // Each comma becomes a point, so "1,234" is read as 1.234 and not as a thousand.
    number.replace(u',', u'.');
    static const QRegularExpression shape(u"^[+-]?(\\d+\\.?\\d*|\\.\\d+)$"_s);
    if (number.isEmpty() || !shape.match(number).hasMatch())
        return std::nullopt;
    // A run of digits too large for a double passes the shape and fails here.
    bool ok = false;
    const double parsed = number.toDouble(&ok);
    if (!ok)
        return std::nullopt;
    QString shortest = QString::number(parsed, 'g', QLocale::FloatingPointShortest);
    // A result in exponent form such as "1e+30" is left alone, because ".0" behind an exponent
    // would no longer be a number.
    if (!shortest.contains(u'.') && !shortest.contains(u'e'))
        shortest += u".0"_s;
    return shortest;
}

// A null day has 0 for each of its parts and gives "0000-00-00".
QString isoDate(QDate day)
{
    return QString::number(day.year()).rightJustified(4, u'0') + u'-'
           + QString::number(day.month()).rightJustified(2, u'0') + u'-'
           + QString::number(day.day()).rightJustified(2, u'0');
}

QString monthName(int month)
{
    if (month < 1 || month > 12)
        return {};
    return kRecordMonthNames[std::size_t(month - 1)].toString();
}

QString totalText(const QString& net, const QString& tax)
{
    return inputMoney(value(net) + value(tax));
}

bool paymentIsInFuture(QDate paymentDay, QDate today)
{
    return paymentDay > today;
}

QList<int> billYears(int currentYear)
{
    QList<int> years;
    // Both ends count: 2026 gives the eight years 2023 to 2030.
    for (int year = currentYear - 3; year <= currentYear + 4; ++year)
        years.append(year);
    return years;
}

QString rentTitle(const QString& officeName, QDate month)
{
    return officeName + u" · "_s + monthName(month.month()) + u' ' + QString::number(month.year())
           + u" kira"_s;
}

QDate latestPickableDay(QDate today)
{
    return QDate(today.year() + 20, 12, 31);
}

RentDay rentPaymentDay(const QString& text)
{
    const QString trimmed = text.trimmed();
    // The default `RentDay` is valid without a day, which is how a blank field passes.
    if (trimmed.isEmpty())
        return {};
    // "05" passes and gives 5, while "0", "29" and "5." do not. 28 is the last day that occurs in
    // each month.
    static const QRegularExpression digits(u"^\\d{1,2}$"_s);
    if (!digits.match(trimmed).hasMatch())
        return {.day = std::nullopt, .valid = false};
    const int day = trimmed.toInt();
    if (day < 1 || day > 28)
        return {.day = std::nullopt, .valid = false};
    return {.day = day, .valid = true};
}

std::optional<QString> rentPaymentDayMessage(const QString& text)
{
    if (rentPaymentDay(text).valid)
        return std::nullopt;
    return kRentDayInvalid.toString();
}

std::optional<QString> requiredMessage(const QString& text)
{
    if (text.trimmed().size() >= 2)
        return std::nullopt;
    return kRequired.toString();
}

QString offeredPaymentMethod(const QJsonValue& method)
{
    // A method that is no JSON text reads as an empty code and takes the fallback.
    const QString code = method.toString();
    if (code == u"BANK_TRANSFER" || code == u"CARD" || code == u"CASH")
        return code;
    return u"BANK_TRANSFER"_s;
}

QJsonObject officeBody(QJsonObject raw, const OfficeDraft& draft)
{
    // `raw` is this function's own copy, so the record the caller holds stays unchanged.
    raw.insert(u"name"_s, draft.name.trimmed());
    raw.insert(u"address_line"_s, draft.addressLine.trimmed());
    raw.insert(u"district"_s, recordTextOrNull(draft.district));
    raw.insert(u"city"_s, draft.city.trimmed());
    raw.insert(u"is_headquarters"_s, draft.headquarters);
    raw.insert(u"occupancy_type"_s, draft.rented ? u"RENTED"_s : u"OWNED"_s);
    const QJsonValue none(QJsonValue::Null);
    // An invalid day and a blank one both leave `day` empty and send null.
    const std::optional<int> day = rentPaymentDay(draft.paymentDay).day;
    raw.insert(u"monthly_rent"_s, draft.rented ? recordMoneyOrNull(draft.monthlyRent) : none);
    raw.insert(u"landlord_name"_s, draft.rented ? recordTextOrNull(draft.landlord) : none);
    raw.insert(u"deposit_amount"_s, draft.rented ? recordMoneyOrNull(draft.deposit) : none);
    raw.insert(u"rent_payment_day"_s, draft.rented && day ? QJsonValue(*day) : none);
    raw.remove(u"id"_s);
    raw.remove(u"created_at"_s);
    return raw;
}

bool subscriptionNeedsOffice(QStringView type)
{
    return type != u"PHONE" && type != u"SOFTWARE";
}

QJsonObject subscriptionBody(const SubscriptionDraft& draft)
{
    QJsonObject identifiers;
    for (const auto& [key, text] : {std::pair{u"hesap_sozlesme_no"_s, &draft.contractNumber},
                                    std::pair{u"abone_tesisat_no"_s, &draft.installationNumber},
                                    std::pair{u"sayac_hizmet_no"_s, &draft.meterNumber}}) {
        // Blank numbers are left out of `identifiers` altogether instead of being sent as null.
        if (!text->trimmed().isEmpty())
            identifiers.insert(key, text->trimmed());
    }
    // The office counts even for a type that can do without: PHONE with no office gives COMPANY,
    // PHONE with one gives OFFICE.
    const bool officeScope = subscriptionNeedsOffice(draft.type) || draft.officeId.has_value();
    return QJsonObject{
        {u"office_id"_s,
         draft.officeId ? QJsonValue(*draft.officeId) : QJsonValue(QJsonValue::Null)},
        {u"subscription_type"_s, draft.type},
        {u"scope"_s, officeScope ? u"OFFICE"_s : u"COMPANY"_s},
        {u"name"_s, draft.name.trimmed()},
        {u"provider_name"_s, draft.provider.trimmed()},
        {u"identifiers"_s, identifiers},
        {u"starts_on"_s, isoDate(draft.startsOn)},
    };
}

QJsonObject billBody(const BillDraft& draft)
{
    const std::optional<QString> consumption = decimal(draft.consumption);
    QJsonObject body{
        {u"period_year"_s, draft.year},
        {u"period_month"_s, draft.month},
        {u"invoice_date"_s, isoDate(draft.invoiceDate)},
        {u"due_date"_s, isoDate(draft.dueDate)},
        {u"net_amount"_s, recordMoneyOrNull(draft.net)},
        {u"tax_amount"_s, recordMoneyOrNull(draft.tax)},
        {u"total_amount"_s, recordMoneyOrNull(draft.total)},
        {u"consumption_amount"_s,
         consumption ? QJsonValue(*consumption) : QJsonValue(QJsonValue::Null)},
        {u"consumption_unit"_s, recordTextOrNull(draft.unit)},
    };
    recordPaymentKeys(body, draft.payment);
    return body;
}

QJsonObject expenseBody(QJsonObject raw, const ExpenseDraft& draft)
{
    raw.insert(u"office_id"_s,
               draft.officeId ? QJsonValue(*draft.officeId) : QJsonValue(QJsonValue::Null));
    raw.insert(u"category"_s, draft.category);
    // Text typed for OTHER is dropped once another category is chosen, even if its field still
    // holds it.
    raw.insert(u"custom_category"_s, draft.category == u"OTHER"
                                         ? QJsonValue(draft.customCategory.trimmed())
                                         : QJsonValue(QJsonValue::Null));
    raw.insert(u"title"_s, draft.title.trimmed());
    raw.insert(u"counterparty"_s, recordTextOrNull(draft.counterparty));
    raw.insert(u"expense_date"_s, isoDate(draft.expenseDate));
    raw.insert(u"net_amount"_s, recordMoneyOrNull(draft.net));
    raw.insert(u"tax_amount"_s, recordMoneyOrNull(draft.tax));
    raw.insert(u"total_amount"_s, recordMoneyOrNull(draft.total));
    recordPaymentKeys(raw, draft.payment);
    raw.insert(u"invoice_number"_s, recordTextOrNull(draft.invoiceNumber));
    raw.insert(u"ettn"_s, recordTextOrNull(draft.ettn));
    raw.insert(u"notes"_s, recordTextOrNull(draft.notes));
    for (const QString& key : {u"id"_s, u"source_type"_s, u"office_name"_s, u"employee_name"_s,
                               u"vehicle_plate"_s, u"vendor_name"_s, u"created_at"_s})
        raw.remove(key);
    return raw;
}

QJsonObject paymentBody(QDate paidOn, const QString& method)
{
    return QJsonObject{{u"paid_on"_s, isoDate(paidOn)}, {u"payment_method"_s, method}};
}

} // namespace velmora::company_record_rules
