#pragma once

#include <algorithm>
#include <vector>

namespace bench {

// The middle value of a benchmark's runs (the upper one of an even count).
template <typename T> T median(std::vector<T> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace bench
