#pragma once

#include "ads/Decimal.h"
#include "ads/ProductKey.h"
#include "engine/base/DateTime.h"

#include <optional>
#include <string>

namespace carousel {

/// Something that a store sells.
struct InAppProduct {
    const std::optional<std::string>& ID() const { return IdAndroid; }

    ProductKey key = ProductKey::none;
    std::optional<std::string> IdIos{};
    std::optional<std::string> IdAndroid{};
    std::optional<std::string> Title{};
    std::optional<std::string> Description{};
    Decimal Price{};
    std::optional<std::string> PriceCurrencyCode{};
    /// How long a time-limited product lasts, and how much of that is left.
    DateTime::Ticks TotalDays{};
    DateTime::Ticks DaysLeft{};
};

} // namespace carousel
