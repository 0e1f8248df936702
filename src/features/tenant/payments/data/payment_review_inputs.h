#pragma once

#include <optional>
#include <QString>

namespace velmora {

// Which declared payments to list.
struct PaymentListFilter {
    bool pendingOnly = false;
    QString search; // as typed; sent trimmed, not at all when blank
    std::optional<QString> status;
};

// The management's decision on a payment or an edit request; the reason is sent trimmed, and
// not at all when blank.
struct ReviewDecision {
    bool approve = false;
    std::optional<QString> rejectionReason;
};

} // namespace velmora
