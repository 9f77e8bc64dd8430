#pragma once

#include <cstdint>

namespace carousel {

/// An exact base-10 number, for prices, which a float would round: `Decimal(499, 2)` is 4.99.
class Decimal {
public:
    constexpr Decimal() = default;
    constexpr Decimal(std::int64_t allDigits, unsigned decimalPlaces)
        : digits(allDigits), places(decimalPlaces) {
        // Trailing zeros go, so that 1.50 equals 1.5.
        for (; places > 0 && digits % 10 == 0; --places)
            digits /= 10;
    }

    constexpr std::int64_t Digits() const { return digits; }
    constexpr unsigned Places() const { return places; }

    friend constexpr bool operator==(Decimal, Decimal) = default;

private:
    std::int64_t digits = 0;
    unsigned places = 0;
};

} // namespace carousel
