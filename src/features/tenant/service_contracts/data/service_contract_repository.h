#pragma once

#include "core/network/company_scope.h"
#include "features/tenant/service_contracts/data/service_contract_inputs.h"
#include "features/tenant/service_contracts/data/service_contract_model.h"

#include <QFuture>

namespace velmora {

// What a contract action changes; the service answers each with the whole contract after it.
enum class ContractAction { Contacts, Receivables, Payments, Staff };

// The company's security and cleaning contracts. Every call names the company first in the
// query (`tenant_id`); the service computes every figure of a contract.
class ServiceContractRepository final {
public:
    explicit ServiceContractRepository(CompanyScope scope);

    const CompanyScope& scope() const { return m_scope; }

    // The live contracts that sell the service, or the archived ones (the service may list
    // contracts of other services too: they are left out).
    QFuture<QList<ServiceContractModel>> list(const QString& serviceType, bool archive = false);
    // A contract selling `serviceType`.
    QFuture<ServiceContractModel> create(const ContractDraft& draft, const QString& serviceType);
    // The service moves the contract to the archive.
    QFuture<void> archive(const QString& id);
    // The actions, each on its own path ("/<id>/<actionName>").
    QFuture<ServiceContractModel> addContact(const QString& id, const ContactDraft& contact);
    QFuture<ServiceContractModel> addReceivable(const QString& id,
                                                const ReceivableDraft& receivable);
    QFuture<ServiceContractModel> recordPayment(const QString& id,
                                                const ContractPaymentDraft& payment);
    QFuture<ServiceContractModel> assignStaff(const QString& id, const StaffAssignmentDraft& staff);
    QFuture<ServiceContractModel> restore(const QString& id);

    // The path name of an action.
    static QString actionName(ContractAction action);

private:
    CompanyScope m_scope;
};

} // namespace velmora
