#pragma once

#include <optional>
#include <QList>
#include <QtGlobal>

// How a charge run's total is shared among its units, in whole kuruş: the parts always add up
// to what is shared, to the kuruş.
namespace devservice::dues {

// Splits `total` (kuruş, not negative) over whole, non-negative `weights`: each part its exact
// share rounded down, and the kuruş left over one each to the largest remainders, the earlier
// first among equals. With no weight above zero every part is 0. Nothing when the weights are so
// large that their sum, or a weight times a remainder below it, leaves a qint64.
std::optional<QList<qint64>> splitByWeight(qint64 total, const QList<qint64>& weights);

// A run whose amounts are set by hand for some units (`fixed`, none for the others): those keep
// their amounts and the others share what is left of `total` equally.
struct FixedSplit {
    QList<qint64> amounts;
    // The fixed amounts exceed the total, so the others get nothing.
    bool overdrawn = false;
};
FixedSplit splitAroundFixed(qint64 total, const QList<std::optional<qint64>>& fixed);

} // namespace devservice::dues
