#pragma once

#include "core/network/company_scope.h"
#include "features/tenant/service_contracts/data/service_contract_model.h"

#include <QFuture>
#include <QJsonObject>

namespace velmora {

// What a contract action changes; the service answers each with the whole contract after it.
enum class ContractAction { Contacts, Receivables, Payments, Staff };

// The company's security and cleaning contracts. Every call names the company first in the
// query (`tenant_id`); the service computes every figure of a contract.
class ServiceContractRepository final {
public:
    explicit ServiceContractRepository(CompanyScope scope);

    const CompanyScope& scope() const { return m_scope; }

    // The live contracts of one service type, or the archived ones.
    QFuture<QList<ServiceContractModel>> list(const QString& serviceType, bool archive = false);
    QFuture<ServiceContractModel> create(const QJsonObject& body);
    // The service moves the contract to the archive.
    QFuture<void> archive(const QString& id);
    QFuture<ServiceContractModel> action(const QString& id, ContractAction action,
                                         const QJsonObject& body);
    QFuture<ServiceContractModel> restore(const QString& id);

    // The path name of an action.
    static QString actionName(ContractAction action);

private:
    QFuture<ServiceContractModel> post(const QString& id, const QString& name,
                                       const QJsonObject& body);

    CompanyScope m_scope;
};

} // namespace velmora
