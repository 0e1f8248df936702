#pragma once

#include "features/tenant/office_expenses/domain/company_record_vehicle_figures.h"

#include <optional>
#include <QDate>
#include <QDateTime>
#include <QJsonObject>
#include <QString>

namespace velmora {

// The bodies the company record dialog sends, one builder for each kind of record, from the
// fields as typed and chosen (a draft); how a field is read is `company_record_fields`.
namespace company_record_rules {

struct PaymentChoice {
    bool paid = true;
    QDate paidOn = {};
    QString method = QStringLiteral("BANK_TRANSFER"); // BANK_TRANSFER, CARD or CASH
};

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
