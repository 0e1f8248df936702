#pragma once

#include "features/tenant/company_operations/data/company_operations_repository.h"

#include <functional>
#include <optional>
#include <QDate>
#include <QDateTime>
#include <QFuture>
#include <QList>
#include <QWidget>

class QVBoxLayout;

namespace velmora {

class AppDateField;
class AppDropdownFormField;
class AppTextField;
class FormSubmission;
class RecordInfoPanel;
class SegmentedControl;
class SwitchRow;
class TokenLabel;

// The office-operations records one dialog creates and edits.
enum class CompanyRecordKind {
    Office,
    Subscription,
    Bill,
    Vehicle,
    Fuel,
    Maintenance,
    Expense,
    Payment,
    Vendor,
    VendorContract,
    Asset,
};

// What the record dialog is opened with. At most one of the five records is given; a kind that
// needs one (a bill its subscription, a payment its expense, …) is only opened with it.
struct RecordDialogInput {
    CompanyRecordKind kind = CompanyRecordKind::Office;
    CompanyOperationsRepository repository;
    QList<CompanyOfficeModel> offices = {};
    QList<EmployeeOptionModel> employees = {};
    QList<VendorModel> vendors = {};
    std::optional<OfficeSubscriptionModel> subscription = {};
    std::optional<CompanyVehicleModel> vehicle = {};
    std::optional<VendorModel> vendor = {};
    // With an expense: that expense is edited, or (payment) paid.
    std::optional<CompanyExpenseModel> expense = {};
    // With an office: that office is edited, or (expense) its rent is entered.
    std::optional<CompanyOfficeModel> office = {};
    // The moment the form opens at, the opener's "now": the days it starts on and the latest
    // payment day it takes.
    QDateTime now = {};
};

// The form of one record kind: its fields, their rules and the request a save sends. Fields that
// only some choices need (the rent of a rented office, the payment of a paid bill) are hidden,
// not dropped, so switching back keeps what was typed.
class CompanyRecordForm final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CompanyRecordForm)

public:
    explicit CompanyRecordForm(RecordDialogInput input, QWidget* parent = nullptr);

    CompanyRecordKind kind() const { return m_input.kind; }
    QString title() const;
    QString subtitle() const;
    QString icon() const;
    FormSubmission* submission() const { return m_submission; }
    void save();

    // The days of the date fields, for the opener's tests and the pickers alike.
    void setMainDate(QDate day);
    void setSecondDate(QDate day);
    void setPaymentDate(QDate day);
    void setPaid(bool paid);
    void setRented(bool rented);
    void setSubscriptionType(const QString& type);
    void setExpenseCategory(const QString& category);
    void setOffice(const std::optional<QString>& officeId);
    void setMaintenanceKind(const QString& kind);
    void setEndDate(QDate day);
    // The service company as if chosen from the list (only a listed name counts).
    bool chooseProvider(const QString& name);
    QStringList providerChoices() const { return m_providerChoices; }

private:
    std::optional<QFuture<QVariant>> request();
    bool validateShown();
    bool paymentApplies() const;
    QWidget* row(std::initializer_list<QWidget*> widgets);
    AppTextField* textField(const QString& name, const QString& label, bool required,
                            QWidget* parent);
    AppTextField* moneyField(const QString& name, const QString& label, QWidget* parent);
    AppDateField* dateField(const QString& name, const QString& label, QDate day,
                            std::function<void(QDate)> picked);
    void addOfficeFields();
    void addSubscriptionFields();
    void addBillFields();
    void addExpenseFields();
    void addPaymentFields(bool withSwitch);
    void addVehicleFields();
    void addFuelFields();
    void addMaintenanceFields();
    void addVendorFields();
    void addVendorContractFields();
    void addAssetFields();
    void addEmployeePicker();
    AppTextField* kilometreField(const QString& name, const QString& label, bool required,
                                 std::function<std::optional<qint64>()> minimum = {});
    qint64 vehicleKilometre() const;
    void addOfficePicker(bool required);
    void fillOfficePicker();
    // The required office's refusal under the picker, or none.
    void showOfficeRefused(bool refused);
    void fillProviders();
    void watchTotal();
    void applyInitialValues();
    void refresh();

    RecordDialogInput m_input;
    QDate m_today;
    std::optional<QString> m_office;
    QString m_subscriptionType = QStringLiteral("ELECTRICITY");
    QString m_category = QStringLiteral("OFFICE_RENT");
    QString m_paymentMethod = QStringLiteral("BANK_TRANSFER");
    QString m_provider;
    QStringList m_providerChoices;
    bool m_paid = true;
    bool m_rented = false;
    bool m_headquarters = false;
    QDate m_mainDate;
    QDate m_secondDate;
    QDate m_paymentDate;
    QDateTime m_opened;
    bool m_mainPicked = false;
    std::optional<QDate> m_endDate;
    std::optional<QString> m_employee;
    QString m_maintenanceKind = QStringLiteral("OIL_CHANGE");
    int m_interval = 10000;
    QVBoxLayout* m_column = nullptr;
    QList<AppTextField*> m_fields;

    AppTextField* m_name = nullptr;
    AppTextField* m_address = nullptr;
    AppTextField* m_city = nullptr;
    AppTextField* m_district = nullptr;
    SegmentedControl* m_occupancy = nullptr;
    TokenLabel* m_occupancyNote = nullptr;
    QWidget* m_rentPanel = nullptr;
    AppTextField* m_rent = nullptr;
    AppTextField* m_landlord = nullptr;
    AppTextField* m_deposit = nullptr;
    AppTextField* m_rentDay = nullptr;
    SwitchRow* m_headquartersSwitch = nullptr;

    AppDropdownFormField* m_typePicker = nullptr;
    AppTextField* m_providerField = nullptr;
    AppTextField* m_contractNumber = nullptr;
    AppTextField* m_installationNumber = nullptr;
    AppTextField* m_meterNumber = nullptr;

    AppDropdownFormField* m_officePicker = nullptr;
    // The picker with its refusal under it, as a row places it.
    QWidget* m_officeField = nullptr;
    TokenLabel* m_officeError = nullptr;
    bool m_officeRequired = false;

    AppDropdownFormField* m_monthPicker = nullptr;
    AppDropdownFormField* m_yearPicker = nullptr;
    AppDateField* m_mainDateField = nullptr;
    AppDateField* m_secondDateField = nullptr;
    AppTextField* m_net = nullptr;
    AppTextField* m_tax = nullptr;
    AppTextField* m_total = nullptr;
    AppTextField* m_consumption = nullptr;
    AppTextField* m_unit = nullptr;

    AppDropdownFormField* m_categoryPicker = nullptr;
    AppTextField* m_customCategory = nullptr;
    AppTextField* m_counterparty = nullptr;
    AppTextField* m_invoiceNumber = nullptr;
    AppTextField* m_ettn = nullptr;
    AppTextField* m_notes = nullptr;

    AppTextField* m_brand = nullptr;
    AppTextField* m_model = nullptr;
    AppTextField* m_modelYear = nullptr;
    AppTextField* m_vin = nullptr;
    AppTextField* m_fuelType = nullptr;
    AppTextField* m_station = nullptr;
    AppTextField* m_description = nullptr;
    AppTextField* m_currentKm = nullptr;
    AppTextField* m_nextOilKm = nullptr;
    AppTextField* m_email = nullptr;
    AppTextField* m_phone = nullptr;
    AppDropdownFormField* m_intervalPicker = nullptr;
    AppDropdownFormField* m_kindPicker = nullptr;
    AppDropdownFormField* m_employeePicker = nullptr;
    AppDateField* m_endDateField = nullptr;
    RecordInfoPanel* m_infoPanel = nullptr;

    SwitchRow* m_paidSwitch = nullptr;
    QWidget* m_paymentPanel = nullptr;
    AppDateField* m_paymentDateField = nullptr;
    AppDropdownFormField* m_methodPicker = nullptr;

    FormSubmission* m_submission = nullptr;
};

// Opens the record dialog of `input.kind` over `context`: true once the record was saved, false
// when the dialog was left.
QFuture<bool> showCompanyRecordDialog(QWidget* context, RecordDialogInput input);

} // namespace velmora
