#pragma once

#include "core/network/company_scope.h"

#include <functional>
#include <optional>
#include <QString>

namespace velmora {

// The charge-run history of one property, or of one block of it; the property hub opens it for
// the property (and block) it shows. It is no destination of its own.
struct DuesPageArguments {
    CompanyScope scope;
    QString propertyId;
    std::optional<QString> blockId; // none: the whole property
    // Called once a run was applied or reversed, so that the opener shows the new balances.
    std::function<void()> onChanged = {};

    // The same history: the same company, property and block (the action aside).
    bool showsSameAs(const DuesPageArguments& other) const
    {
        return scope == other.scope && propertyId == other.propertyId && blockId == other.blockId;
    }
};

} // namespace velmora
