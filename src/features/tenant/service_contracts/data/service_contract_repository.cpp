/*
 * Sends the requests for service contracts and decodes the answers into models. Each call adds the
 * company scope's query, so the calls stay within the company the repository was made for.
 * Additions to a contract and its restoration share postToContract(), which returns the contract
 * as it stands afterwards, so a caller can replace its copy without reading it again. Bodies come
 * from service_contract_bodies, which keeps the wire format out of this class.
 */
#include "features/tenant/service_contracts/data/service_contract_repository.h"

#include "core/network/api_client.h"
#include "core/network/api_path.h"
#include "core/network/response_decoding.h"
#include "features/tenant/service_contracts/data/service_contract_bodies.h"
#include "features/tenant/service_contracts/domain/service_contract_rules.h"

using namespace Qt::StringLiterals;

namespace velmora {

namespace {

// The root of the paths below: the list and the creation use it as it is, the archive list adds
// "/trash", and the rest add a contract's id.
const QString kServiceContracts = u"/service-contracts"_s;
namespace decode = response_decoding;
namespace contractBodies = service_contract_bodies;

// POST "/service-contracts/<id>/<name>": the service answers with the whole contract after it.
QFuture<ServiceContractModel> postToContract(const CompanyScope& scope, const QString& id,
                                             const QString& name, const QJsonObject& body)
{
    // The id goes through pathSegment() because it is data; the name is appended unchanged, so it
    // has to be a plain path segment.
    return decode::objectOf<ServiceContractModel>(scope.client->post(
        kServiceContracts + u'/' + pathSegment(id) + u'/' + name, body, scope.query()));
}

} // namespace

ServiceContractRepository::ServiceContractRepository(CompanyScope scope)
    : m_scope(std::move(scope))
{
}

// The last path segment of an action's request. The switch has no default, so a compiler that
// checks enum switches can point out an action added without a name.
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
    // Reached only with a value outside the enum, which is undefined behaviour; the return after
    // it merely satisfies the signature.
    Q_UNREACHABLE();
    return {};
}

// Reads the active contracts or, with `archive`, those under "/trash". The service type is sent as
// a query and applied again to the decoded list, so the result does not rest on the service's
// filtering alone. The lambda copies the type because it runs after this call has returned, when
// the caller's string may be gone.
QFuture<QList<ServiceContractModel>> ServiceContractRepository::list(const QString& serviceType,
                                                                     bool archive)
{
    // Filtered where it is read (a worker, for a long list): ten thousand contracts copied or
    // freed on the UI thread held it for tens of milliseconds.
    return decode::listOf<ServiceContractModel>(
        m_scope.client->get(archive ? kServiceContracts + u"/trash" : kServiceContracts,
                            m_scope.query({{u"service_type"_s, serviceType}})),
        [serviceType](QList<ServiceContractModel>& contracts) {
            // The list is moved in and the result assigned back, so the contracts need not be
            // copied to be filtered.
            contracts = service_contract_rules::ofService(std::move(contracts), serviceType);
        });
}

// Posts to the collection itself, as the contract has no id yet; the returned model brings the one
// the service gave it.
QFuture<ServiceContractModel> ServiceContractRepository::create(const ContractDraft& draft,
                                                                const QString& serviceType)
{
    return decode::objectOf<ServiceContractModel>(m_scope.client->post(
        kServiceContracts, contractBodies::createBody(draft, serviceType), m_scope.query()));
}

// Sends a DELETE for the contract. Unlike the other writes it yields no model, so a caller learns
// only that it succeeded or failed; restore() is its counterpart.
QFuture<void> ServiceContractRepository::archive(const QString& id)
{
    return decode::nothing(m_scope.client->deleteResource(
        kServiceContracts + u'/' + pathSegment(id), QJsonValue::Undefined, m_scope.query()));
}

// `id` is the contract's, here and in the three methods below; the new entry's own id arrives
// within the returned contract.
QFuture<ServiceContractModel> ServiceContractRepository::addContact(const QString& id,
                                                                    const ContactDraft& contact)
{
    return postToContract(m_scope, id, actionName(ContractAction::Contacts),
                          contractBodies::contactBody(contact));
}

// The year, month and description may differ from the draft's fields, as receivableBody() derives
// them from a period or fills in a default.
QFuture<ServiceContractModel>
ServiceContractRepository::addReceivable(const QString& id, const ReceivableDraft& receivable)
{
    return postToContract(m_scope, id, actionName(ContractAction::Receivables),
                          contractBodies::receivableBody(receivable));
}

// The contract is named by the path and the receivable, if there is one, by the body.
QFuture<ServiceContractModel>
ServiceContractRepository::recordPayment(const QString& id, const ContractPaymentDraft& payment)
{
    return postToContract(m_scope, id, actionName(ContractAction::Payments),
                          contractBodies::paymentBody(payment));
}

QFuture<ServiceContractModel>
ServiceContractRepository::assignStaff(const QString& id, const StaffAssignmentDraft& staff)
{
    return postToContract(m_scope, id, actionName(ContractAction::Staff),
                          contractBodies::staffBody(staff));
}

// The segment is written out here because ContractAction has no entry for it. The request needs no
// data, so its body is an empty object.
QFuture<ServiceContractModel> ServiceContractRepository::restore(const QString& id)
{
    return postToContract(m_scope, id, u"restore"_s, QJsonObject());
}

} // namespace velmora
