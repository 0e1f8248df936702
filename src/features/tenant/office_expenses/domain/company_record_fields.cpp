/*
 * Converts between field text and typed values, and answers the simple field rules. The readers
 * trim first and answer none for text they cannot use; value is the exception and gives zero,
 * which lets totalText add up a half-filled form. The message functions build on the same readers,
 * so a rule and the value read under it agree.
 */
#include "features/tenant/office_expenses/domain/company_record_fields.h"

#include "shared/format/date_formats.h"
#include "shared/forms/input_rules.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace velmora::company_record_rules {

QString inputMoney(Money amount)
{
    // The sign is split off first because -50 / 100 is 0 and would lose it: -50 kuruş gives
    // "-0,50". Padding keeps 1205 as "12,05" and not "12,5".
    const qint64 kurus = amount.kurus();
    const qint64 magnitude = kurus < 0 ? -kurus : kurus;
    return (kurus < 0 ? u"-"_s : QString()) + QString::number(magnitude / 100) + u','
           + QString::number(magnitude % 100).rightJustified(2, u'0');
}

Money value(const QString& text)
{
    return InputRules::tryParseCurrency(text).value_or(Money());
}

std::optional<Money> amount(const QString& text)
{
    // Blank text is settled here, so the result for an empty field does not depend on the currency
    // rule.
    if (text.trimmed().isEmpty())
        return std::nullopt;
    return InputRules::tryParseCurrency(text);
}

std::optional<QString> decimal(const QString& text)
{
    QString number = text.trimmed();
    number.replace(u',', u'.');
    static const QRegularExpression shape(u"^[+-]?(\\d+\\.?\\d*|\\.\\d+)$"_s);
    if (number.isEmpty() || !shape.match(number).hasMatch())
        return std::nullopt;
    bool ok = false;
    const double parsed = number.toDouble(&ok);
    if (!ok)
        return std::nullopt;
    QString shortest = QString::number(parsed, 'g', QLocale::FloatingPointShortest);
    // Text with an exponent is left alone, since ".0" after it would no longer be a number.
    if (!shortest.contains(u'.') && !shortest.contains(u'e'))
        shortest += u".0"_s;
    return shortest;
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
    if (trimmed.isEmpty())
        return {};
    static const QRegularExpression digits(u"^\\d{1,2}$"_s);
    if (!digits.match(trimmed).hasMatch())
        return {.day = std::nullopt, .valid = false};
    // At most two digits get this far, so toInt cannot overflow; "05" reads as 5.
    const int day = trimmed.toInt();
    if (day < 1 || day > 28)
        return {.day = std::nullopt, .valid = false};
    return {.day = day, .valid = true};
}

std::optional<QString> rentPaymentDayMessage(const QString& text)
{
    // The test is on valid, not day, because day is none for a blank field too.
    if (rentPaymentDay(text).valid)
        return std::nullopt;
    return kRentDayInvalid.toString();
}

std::optional<QString> requiredMessage(const QString& text)
{
    if (InputRules::trimmedLength(text) >= 2)
        return std::nullopt;
    return kRequired.toString();
}

QString offeredPaymentMethod(const QString& method)
{
    if (method == u"BANK_TRANSFER" || method == u"CARD" || method == u"CASH")
        return method;
    return u"BANK_TRANSFER"_s;
}

std::optional<int> wholeNumber(const QString& text)
{
    static const QRegularExpression number(u"^[+-]?\\d+$"_s);
    const QString trimmed = text.trimmed();
    if (!number.match(trimmed).hasMatch())
        return std::nullopt;
    // The pattern does not bound the length: "3000000000" matches but overflows int, and ok turns
    // it into none.
    bool ok = false;
    const int value = trimmed.toInt(&ok);
    return ok ? std::optional(value) : std::nullopt;
}

} // namespace velmora::company_record_rules
