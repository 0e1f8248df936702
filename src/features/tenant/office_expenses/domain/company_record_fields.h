#pragma once

#include "core/money/money.h"

#include <optional>
#include <QDate>
#include <QDateTime>
#include <QJsonValue>
#include <QList>
#include <QString>

namespace velmora {

// What the company record dialog reads from its fields and offers in them: amounts in and out of
// the fields, quantities, days and whole numbers, and the messages of the fields' rules. Pure
// functions over what was typed; the drafts it makes are `company_record_drafts`.
namespace company_record_rules {

inline constexpr QStringView kPaymentInFuture = u"Ödeme tarihi gelecekte olamaz.";
inline constexpr QStringView kRentDayInvalid = u"1 ile 28 arasında bir gün girin.";
inline constexpr QStringView kRequired = u"Bu alan zorunludur.";
inline constexpr QStringView kOfficeRequired = u"Ofis seçin.";
inline constexpr QStringView kProviderRequired = u"Hizmet sağlayıcı seçin.";

// An amount for a field: two fraction digits after a comma, no grouping ("1234,50").
QString inputMoney(Money amount);
// The amount a field holds as the currency rule reads it, or 0.
Money value(const QString& text);
// The amount a field holds, or none when it is empty or unreadable.
std::optional<Money> amount(const QString& text);
// A typed quantity (a comma counts as the point) as its shortest decimal text with ".0" added to
// whole numbers ("12,5" → "12.5", "100" → "100.0"); none when empty or unreadable ("1.234,5").
std::optional<QString> decimal(const QString& text);
// The sum of two amount fields, written for the total field.
QString totalText(const QString& net, const QString& tax);
// Only calendar days count: any time today passes.
bool paymentIsInFuture(QDate paymentDay, QDate today);
// The years a bill can be entered for: three back to four ahead.
QList<int> billYears(int currentYear);
// "Merkez Ofis · Mart 2026 kira".
QString rentTitle(const QString& officeName, QDate month);
// The last day the date fields offer: 31 December twenty years on.
QDate latestPickableDay(QDate today);

// A rent payment day: empty passes as none, else a whole number 1…28.
struct RentDay {
    std::optional<int> day;
    bool valid = true;
};
RentDay rentPaymentDay(const QString& text);
// The rule of the payment-day field: kRentDayInvalid or nothing.
std::optional<QString> rentPaymentDayMessage(const QString& text);
// At least two characters after trimming.
std::optional<QString> requiredMessage(const QString& text);

// The payment method of a record when it is one the form offers, else "BANK_TRANSFER".
QString offeredPaymentMethod(const QString& method);

// A whole number as typed ("2019", "31"), none for anything else ("2019a", "x", "").
std::optional<int> wholeNumber(const QString& text);

} // namespace company_record_rules

} // namespace velmora
