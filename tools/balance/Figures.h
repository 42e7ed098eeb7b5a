/*
 * Quantiles and percentages over any list of items, for the printed reports.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <functional>
#include <ranges>
#include <vector>

namespace balance {

/// The value that this share of the items stays at or below.
template <class Items, class Read>
double Quantile(const Items& items, double share, Read read) {
    std::vector<double> values;
    for (const auto& item : items)
        values.push_back(std::invoke(read, item));
    std::ranges::sort(values);
    const auto rank = static_cast<size_t>(std::ceil(share * static_cast<double>(values.size())));
    // Ranks count from 1: half of 4 values is rank 2, the second smallest. Share 0 is lifted to
    // rank 1, and an empty list throws.
    return values.at(std::max<size_t>(rank, 1) - 1);
}

template <class Items, class Holds>
double Percent(const Items& items, Holds holds) {
    // The items must not be empty.
    return 100.0 * static_cast<double>(std::ranges::count_if(items, holds)) / static_cast<double>(items.size());
}

} // namespace balance
