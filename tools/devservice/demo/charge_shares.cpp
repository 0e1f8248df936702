#include "demo/charge_shares.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace devservice::dues {

std::optional<QList<qint64>> splitByWeight(qint64 total, const QList<qint64>& weights)
{
    qint64 sum = 0;
    for (const qint64 weight : weights) {
        if (qAddOverflow(sum, weight, &sum))
            return std::nullopt;
    }
    QList<qint64> parts(weights.size(), 0);
    if (sum <= 0)
        return parts;
    // total · weight / sum without its product: the whole multiples of `sum` in `total`, then
    // what is left, which is below `sum`.
    const qint64 perWeight = total / sum;
    const qint64 rest = total % sum;
    QList<std::pair<qint64, qsizetype>> remainders;
    qint64 given = 0;
    for (qsizetype i = 0; i < weights.size(); ++i) {
        const qint64 weight = weights.at(i);
        // perWeight · weight is at most `total`; rest · weight is below sum · weight.
        qint64 restShare = 0;
        if (qMulOverflow(rest, weight, &restShare))
            return std::nullopt;
        parts[i] = perWeight * weight + restShare / sum;
        given += parts.at(i);
        remainders.append({restShare % sum, i});
    }
    std::stable_sort(remainders.begin(), remainders.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    for (qsizetype i = 0; given < total && i < remainders.size(); ++i, ++given)
        ++parts[remainders.at(i).second];
    return parts;
}

FixedSplit splitAroundFixed(qint64 total, const QList<std::optional<qint64>>& fixed)
{
    FixedSplit split;
    // Only compared with the total: a sum past the largest qint64 stays at it.
    qint64 fixedSum = 0;
    QList<qsizetype> sharing;
    for (qsizetype i = 0; i < fixed.size(); ++i) {
        split.amounts.append(fixed.at(i).value_or(0));
        if (!fixed.at(i))
            sharing.append(i);
        else if (qAddOverflow(fixedSum, *fixed.at(i), &fixedSum))
            fixedSum = std::numeric_limits<qint64>::max();
    }
    // Equal weights of 1 never overflow.
    const QList<qint64> shares =
        *splitByWeight(std::max<qint64>(0, total - fixedSum), QList<qint64>(sharing.size(), 1));
    for (qsizetype i = 0; i < sharing.size(); ++i)
        split.amounts[sharing.at(i)] = shares.at(i);
    split.overdrawn = fixedSum > total && !sharing.isEmpty();
    return split;
}

} // namespace devservice::dues
