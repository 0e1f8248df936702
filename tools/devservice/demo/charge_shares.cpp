#include "demo/charge_shares.h"

#include <algorithm>
#include <utility>

namespace devservice::dues {

QList<qint64> splitByWeight(qint64 total, const QList<qint64>& weights)
{
    qint64 sum = 0;
    for (const qint64 weight : weights)
        sum += weight;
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
        parts[i] = perWeight * weight + rest * weight / sum;
        given += parts.at(i);
        remainders.append({rest * weight % sum, i});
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
    qint64 fixedSum = 0;
    QList<qsizetype> sharing;
    for (qsizetype i = 0; i < fixed.size(); ++i) {
        split.amounts.append(fixed.at(i).value_or(0));
        if (fixed.at(i))
            fixedSum += *fixed.at(i);
        else
            sharing.append(i);
    }
    const QList<qint64> shares =
        splitByWeight(std::max<qint64>(0, total - fixedSum), QList<qint64>(sharing.size(), 1));
    for (qsizetype i = 0; i < sharing.size(); ++i)
        split.amounts[sharing.at(i)] = shares.at(i);
    split.overdrawn = fixedSum > total && !sharing.isEmpty();
    return split;
}

} // namespace devservice::dues
