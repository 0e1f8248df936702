#pragma once

#include "core/money/money.h"

#include <optional>
#include <QDate>
#include <QDateTime>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <QStringList>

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
    QDate paidOn = {};
    QString method = QStringLiteral("BANK_TRANSFER"); // BANK_TRANSFER, CARD or CASH
};
// The payment method of a record when it is one the form offers, else "BANK_TRANSFER".
QString offeredPaymentMethod(const QJsonValue& method);

struct OfficeDraft {
    QString name = {};
    QString addressLine = {};
    QString district = {};
    QString city = {};
    bool headquarters = false;
    bool rented = false;
    QString monthlyRent = {};
    QString landlord = {};
    QString deposit = {};
    QString paymentDay = {};
};
// The edited office's object (empty for a new one) with the form's keys set; an owned office
// sends null for the four rent keys whatever their fields still hold. `id` and `created_at` go.
QJsonObject officeBody(QJsonObject raw, const OfficeDraft& draft);

struct SubscriptionDraft {
    QString type = {};
    QString name = {};
    QString provider = {};
    std::optional<QString> officeId = {};
    QString contractNumber = {};
    QString installationNumber = {};
    QString meterNumber = {};
    QDate startsOn = {};
};
// Phones and software may belong to the company as a whole; the other types need an office.
bool subscriptionNeedsOffice(QStringView type);
QJsonObject subscriptionBody(const SubscriptionDraft& draft);

struct BillDraft {
    int year = 0;
    int month = 0;
    QDate invoiceDate = {};
    QDate dueDate = {};
    QString net = {};
    QString tax = {};
    QString total = {};
    QString consumption = {};
    QString unit = {};
    PaymentChoice payment = {};
};
QJsonObject billBody(const BillDraft& draft);

struct ExpenseDraft {
    std::optional<QString> officeId = {};
    QString category = {};
    QString customCategory = {};
    QString title = {};
    QString counterparty = {};
    QDate expenseDate = {};
    QString net = {};
    QString tax = {};
    QString total = {};
    PaymentChoice payment = {};
    QString invoiceNumber = {};
    QString ettn = {};
    QString notes = {};
};
// The edited expense's object (empty for a new one) with the form's keys set, less the keys the
// service fills itself (id, source, the resolved names, created_at).
QJsonObject expenseBody(QJsonObject raw, const ExpenseDraft& draft);

QJsonObject paymentBody(QDate paidOn, const QString& method);

// Kilometres with tr-TR grouping: 12500 → "12.500".
QString kilometres(qint64 km);
inline constexpr QStringView kKilometreRequired = u"Kilometre zorunludur.";
inline constexpr QStringView kKilometreInvalid = u"Geçerli bir kilometre girin.";
inline constexpr QStringView kKilometreNotAbove = u"Güncel kilometreden büyük olmalıdır.";
// A typed kilometre (digits only, trimmed): none when empty or too large for 64 bits.
std::optional<qint64> kilometre(const QString& text);
// The rule of a kilometre field.
std::optional<QString> kilometreMessage(const QString& text, bool required,
                                        std::optional<qint64> minimumExclusive = std::nullopt);
// A whole number as typed ("2019", "31"), none for anything else ("2019a", "x", "").
std::optional<int> wholeNumber(const QString& text);

// The regular oil-change intervals a vehicle offers, the default first among equals.
QList<int> oilChangeIntervals();
inline constexpr int kDefaultOilChangeInterval = 10000;

struct InfoPanelText {
    QString title;
    QString text;
};
// The plan of a new vehicle: its first three targets once both kilometres are read and the
// target lies above the current kilometre, else the prompt.
InfoPanelText oilPlanPreview(const QString& current, const QString& firstTarget, int interval);
// The vehicle's next target after an oil change at `serviceKm`: the old target moved by whole
// intervals (at least one) past the service kilometre. None without a target or a positive
// interval.
std::optional<qint64> nextOilTarget(std::optional<qint64> target, std::optional<qint64> interval,
                                    qint64 serviceKm);
// The panel of an oil change; `hasPlan` is false for the warning.
struct OilTargetPanel {
    bool hasPlan = false;
    InfoPanelText text;
};
OilTargetPanel automaticOilTarget(std::optional<qint64> target, std::optional<qint64> interval,
                                  qint64 serviceKm);

// The exact product of litres and unit price, rounded half away from zero to the kuruş; none when
// it would leave the bounds of an amount.
std::optional<Money> fuelTotal(const QString& litres, const QString& unitPrice);
// An amount with three fraction digits and a point: 40 → "40.000", 42,5 → "42.500".
QString threeDecimals(Money amount);
// A local moment without a zone: "2026-03-07T14:05:09.123".
QString localStamp(const QDateTime& moment);

// The maintenance kinds in the order offered; an unknown code reads "Diğer bakım".
QStringList maintenanceKinds();
QString maintenanceKindLabel(QStringView code);

struct VehicleDraft {
    std::optional<QString> officeId = {};
    std::optional<QString> employeeId = {};
    QString plate = {};
    QString brand = {};
    QString model = {};
    QString fuelType = {};
    QString modelYear = {};
    QString vin = {};
    QString nextOilChange = {};
    int interval = kDefaultOilChangeInterval;
    QString currentKilometre = {};
};
QJsonObject vehicleBody(const VehicleDraft& draft);

struct FuelDraft {
    QDateTime purchasedAt = {};
    QString station = {};
    QString fuelType = {};
    QString litres = {};
    QString unitPrice = {};
    QString total = {};
    QString kilometre = {};
    qint64 vehicleKilometre = 0;
};
QJsonObject fuelBody(const FuelDraft& draft);

struct MaintenanceDraft {
    QString kind = {};
    QString customKind = {};
    QDate servicedOn = {};
    QString vendor = {};
    QString description = {};
    QString parts = {};
    QString labour = {};
    QString kilometre = {};
    QString nextKilometre = {};
    QDate nextDate = {};
};
QJsonObject maintenanceBody(const MaintenanceDraft& draft);

struct VendorDraft {
    QString name = {};
    QString category = {};
    QString contact = {};
    QString taxNumber = {};
    QString taxOffice = {};
    QString email = {};
    QString phone = {};
    QString address = {};
};
QJsonObject vendorBody(const VendorDraft& draft);

struct VendorContractDraft {
    QString vendorId = {};
    std::optional<QString> officeId = {};
    std::optional<QString> employeeId = {};
    QString title = {};
    QString serviceType = {};
    QString fee = {};
    QString paymentDay = {};
    QDate startsOn = {};
    std::optional<QDate> endsOn = {};
};
QJsonObject vendorContractBody(const VendorContractDraft& draft);

struct AssetDraft {
    std::optional<QString> officeId = {};
    std::optional<QString> employeeId = {};
    QString code = {};
    QString name = {};
    QString category = {};
    QString amount = {};
    QDate purchasedOn = {};
    QString brand = {};
    QString model = {};
    QString serialNumber = {};
    std::optional<QDate> warrantyEnd = {};
};
QJsonObject assetBody(const AssetDraft& draft);

} // namespace company_record_rules

} // namespace velmora
