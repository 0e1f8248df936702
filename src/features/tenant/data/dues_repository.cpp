/*
 * Asks the service for one company's dues, as a single summary object or a list of unit balances,
 * by sending the stored tenant id and passing the reply to the decoding helpers.
 */
#include "features/tenant/data/dues_repository.h"

#include "core/network/api_client.h"
#include "features/tenant/data/response_decoding.h"

using namespace Qt::StringLiterals;

namespace velmora {

namespace {

namespace decode = response_decoding;

QString boolText(bool value)
{
    return value ? u"true"_s : u"false"_s;
}

} // namespace

// The client is held by reference, so it must outlive the repository; the tenant id is kept as its
// own string.
DuesRepository::DuesRepository(ApiClient& client, QString tenantId)
    : m_client(client)
    , m_tenantId(std::move(tenantId))
{
}

QFuture<DuesSummaryModel> DuesRepository::summary()
{
    return decode::objectOf<DuesSummaryModel>(
        m_client.get(u"/dues/summary"_s, {{u"tenant_id"_s, m_tenantId}}));
}

QFuture<QList<UnitBalanceModel>> DuesRepository::listBalances(bool onlyDebtors)
{
    // The service can also leave out units without overdue debt; no screen asks for that.
    return decode::listOf<UnitBalanceModel>(
        m_client.get(u"/dues/balances"_s, {{u"tenant_id"_s, m_tenantId},
                                           {u"only_debtors"_s, boolText(onlyDebtors)},
                                           {u"only_overdue"_s, u"false"_s}}));
}

} // namespace velmora
