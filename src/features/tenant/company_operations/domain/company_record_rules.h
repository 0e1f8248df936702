#pragma once

#include "core/money/money.h"

#include <optional>
#include <QDate>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>

namespace velmora {

// What the company record dialog reads from its fields and sends: amounts in and out of the
// fields, the days of the wire, and the bodies of offices, subscriptions, bills, expenses and
// payments. Pure functions over what was typed and chosen; the dialog only collects it.
namespace company_record_rules {

inline constexpr QStringView kPaymentInFuture = u"Ödeme tarihi gelecekte olamaz.";
inline constexpr QStringView kRentDayInvalid = u"1 ile 28 arasında bir gün girin.";
inline constexpr QStringView kRequired = u"Bu alan zorunludur.";
inline constexpr QStringView kOfficeRequired = u"Ofis seçin.";
inline constexpr QStringView kProviderRequired = u"Hizmet sağlayıcı seçin.";

// An amount for a field: two fraction digits after a comma, no grouping ("1234,50"). A wire value
// that cannot be read, or none, gives "0,00".
QString inputMoney(const QJsonValue& value);
QString inputMoney(Money amount);
// The amount a field holds as the currency rule reads it, or 0.
Money value(const QString& text);
// The amount a field holds for the wire ("1234.50"), or none when it is empty or unreadable.
std::optional<QString> moneyValue(const QString& text);
// A typed quantity (a comma counts as the point) as its shortest decimal text with ".0" added to
// whole numbers ("12,5" → "12.5", "100" → "100.0"); none when empty or unreadable ("1.234,5").
std::optional<QString> decimal(const QString& text);
// "yyyy-MM-dd", the year padded to four digits.
QString isoDate(QDate day);
// "Ocak" … "Aralık"; empty outside 1…12.
QString monthName(int month);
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

struct PaymentChoice {
    bool paid = true;
    QDate paidOn;
    QString method = QStringLiteral("BANK_TRANSFER"); // BANK_TRANSFER, CARD or CASH
};
// The payment method of a record when it is one the form offers, else "BANK_TRANSFER".
QString offeredPaymentMethod(const QJsonValue& method);

struct OfficeDraft {
    QString name;
    QString addressLine;
    QString district;
    QString city;
    bool headquarters = false;
    bool rented = false;
    QString monthlyRent;
    QString landlord;
    QString deposit;
    QString paymentDay;
};
// The edited office's object (empty for a new one) with the form's keys set; an owned office
// sends null for the four rent keys whatever their fields still hold. `id` and `created_at` go.
QJsonObject officeBody(QJsonObject raw, const OfficeDraft& draft);

struct SubscriptionDraft {
    QString type;
    QString name;
    QString provider;
    std::optional<QString> officeId;
    QString contractNumber;
    QString installationNumber;
    QString meterNumber;
    QDate startsOn;
};
// Phones and software may belong to the company as a whole; the other types need an office.
bool subscriptionNeedsOffice(QStringView type);
QJsonObject subscriptionBody(const SubscriptionDraft& draft);

struct BillDraft {
    int year = 0;
    int month = 0;
    QDate invoiceDate;
    QDate dueDate;
    QString net;
    QString tax;
    QString total;
    QString consumption;
    QString unit;
    PaymentChoice payment;
};
QJsonObject billBody(const BillDraft& draft);

struct ExpenseDraft {
    std::optional<QString> officeId;
    QString category;
    QString customCategory;
    QString title;
    QString counterparty;
    QDate expenseDate;
    QString net;
    QString tax;
    QString total;
    PaymentChoice payment;
    QString invoiceNumber;
    QString ettn;
    QString notes;
};
// The edited expense's object (empty for a new one) with the form's keys set, less the keys the
// service fills itself (id, source, the resolved names, created_at).
QJsonObject expenseBody(QJsonObject raw, const ExpenseDraft& draft);

QJsonObject paymentBody(QDate paidOn, const QString& method);

} // namespace company_record_rules

} // namespace velmora
