/*
 * Prepends the company's key to its own copy of the caller's parameters.
 */
#include "core/network/company_scope.h"

using namespace Qt::StringLiterals;

namespace velmora {

QueryParams CompanyScope::query(QueryParams more) const
{
    more.prepend({u"tenant_id"_s, company});
    return more;
}

} // namespace velmora
