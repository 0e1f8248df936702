#pragma once

#include "features/tenant/service_contracts/data/service_contract_inputs.h"

#include <QJsonObject>

// The bodies ServiceContractRepository sends: days as "yyyy-MM-dd", amounts as "1250.50", an
// optional text left blank as null.
namespace velmora::service_contract_bodies {

// The contract with one service item of `serviceType`; its primary contact only when a first
// name is typed.
QJsonObject createBody(const ContractDraft& draft, const QString& serviceType);
QJsonObject contactBody(const ContactDraft& contact);
QJsonObject receivableBody(const ReceivableDraft& draft);
QJsonObject paymentBody(const ContractPaymentDraft& payment);
QJsonObject staffBody(const StaffAssignmentDraft& staff);

} // namespace velmora::service_contract_bodies
