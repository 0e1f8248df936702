#include "features/tenant/service_contracts/data/service_contract_repository.h"

#include "core/network/api_client.h"
#include "core/network/api_path.h"
#include "core/network/response_decoding.h"

using namespace Qt::StringLiterals;

namespace velmora {

namespace {

const QString kServiceContracts = u"/service-contracts"_s;
namespace decode = response_decoding;

} // namespace

ServiceContractRepository::ServiceContractRepository(CompanyScope scope)
    : m_scope(std::move(scope))
{
}

QString ServiceContractRepository::actionName(ContractAction action)
{
    switch (action) {
    case ContractAction::Contacts:
        return u"contacts"_s;
    case ContractAction::Receivables:
        return u"receivables"_s;
    case ContractAction::Payments:
        return u"payments"_s;
    case ContractAction::Staff:
        return u"staff"_s;
    }
    Q_UNREACHABLE();
    return {};
}

QFuture<QList<ServiceContractModel>> ServiceContractRepository::list(const QString& serviceType,
                                                                     bool archive)
{
    return decode::listOf<ServiceContractModel>(
        m_scope.client->get(archive ? kServiceContracts + u"/trash" : kServiceContracts,
                            m_scope.query({{u"service_type"_s, serviceType}})));
}

QFuture<ServiceContractModel> ServiceContractRepository::create(const QJsonObject& body)
{
    return decode::objectOf<ServiceContractModel>(
        m_scope.client->post(kServiceContracts, body, m_scope.query()));
}

QFuture<void> ServiceContractRepository::archive(const QString& id)
{
    return decode::nothing(m_scope.client->deleteResource(
        kServiceContracts + u'/' + pathSegment(id), QJsonValue::Undefined, m_scope.query()));
}

QFuture<ServiceContractModel>
ServiceContractRepository::action(const QString& id, ContractAction action, const QJsonObject& body)
{
    return post(id, actionName(action), body);
}

QFuture<ServiceContractModel> ServiceContractRepository::restore(const QString& id)
{
    return post(id, u"restore"_s, QJsonObject());
}

QFuture<ServiceContractModel>
ServiceContractRepository::post(const QString& id, const QString& name, const QJsonObject& body)
{
    return decode::objectOf<ServiceContractModel>(m_scope.client->post(
        kServiceContracts + u'/' + pathSegment(id) + u'/' + name, body, m_scope.query()));
}

} // namespace velmora
