/*
 * Requests the finance analytics for a range of days through the company scope's client and
 * decodes the answer into FinanceAnalyticsModel.
 */
#include "features/tenant/finance/data/finance_repository.h"

#include "core/json/json_reader.h"
#include "core/network/api_client.h"
#include "core/network/response_decoding.h"

using namespace Qt::StringLiterals;

namespace velmora {

FinanceRepository::FinanceRepository(CompanyScope scope)
    : m_scope(std::move(scope))
{
}

QFuture<FinanceAnalyticsModel> FinanceRepository::analytics(QDate first, QDate last)
{
    // Both days pass through m_scope.query(), so the scope decides the final set of query keys.
    return response_decoding::objectOf<FinanceAnalyticsModel>(m_scope.client->get(
        u"/finance/analytics"_s, m_scope.query({{u"starts_on"_s, json::dayText(first)},
                                                {u"ends_on"_s, json::dayText(last)}})));
}

} // namespace velmora
