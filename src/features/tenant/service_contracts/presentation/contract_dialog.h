#pragma once

#include "features/tenant/service_contracts/data/service_contract_repository.h"

#include <optional>
#include <QDate>
#include <QFuture>
#include <QWidget>

namespace velmora {

class AppDateField;
class AppDropdownFormField;
class AppTextField;
class FormSubmission;

// The form of a new contract for one service: the client and the served location, the start and
// the monthly due day; the billing cycle and the period fee; an optional first contact, sent only
// with a first name. Saving creates the contract and closes the dialog with true.
class ContractForm final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ContractForm)

public:
    // The contract starts on `today`, the page's day, unless another day is chosen.
    ContractForm(ServiceContractRepository contracts, QString serviceType, QDate today,
                 QWidget* parent = nullptr);

    FormSubmission* submission() const { return m_submission; }
    QDate startDate() const;
    void setStartDate(QDate date);
    void save();

private:
    std::optional<QFuture<QVariant>> request();

    ServiceContractRepository m_contracts;
    QString m_serviceType;
    AppTextField* m_client;
    AppTextField* m_location;
    AppTextField* m_address;
    AppDateField* m_start;
    AppDropdownFormField* m_billingDay;
    AppDropdownFormField* m_cycle;
    AppTextField* m_fee;
    AppTextField* m_firstName;
    AppTextField* m_lastName;
    AppTextField* m_title;
    AppTextField* m_phone;
    AppTextField* m_email;
    FormSubmission* m_submission;
};

// Opens the new contract's dialog over `context`; true once the contract was created.
QFuture<bool> showContractDialog(QWidget* context, ServiceContractRepository contracts,
                                 const QString& serviceType, QDate today);

} // namespace velmora
