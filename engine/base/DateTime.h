#pragma once

#include <chrono>
#include <cstdint>

namespace carousel {

/// A moment, counted in ticks of 100 nanoseconds since the start of the year 1.
struct DateTime {
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
    enum class Kind { Unspecified, Utc, Local };

    Ticks ticks{};
    Kind kind = Kind::Unspecified;

    static constexpr DateTime Midnight(std::chrono::year_month_day date,
                                       Kind kind = Kind::Unspecified) {
        using namespace std::chrono;
        return {sys_days(date) - sys_days(year(1) / January / 1), kind};
    }

    /// The ticks, with the kind in the two top bits.
    constexpr std::int64_t ToBinary() const {
        return ticks.count() | (static_cast<std::int64_t>(kind) << kKindShift);
    }
    static constexpr DateTime FromBinary(std::int64_t packed) {
        return {Ticks(packed & ((std::int64_t{1} << kKindShift) - 1)),
                static_cast<Kind>(static_cast<std::uint64_t>(packed) >> kKindShift)};
    }

    friend constexpr DateTime operator+(DateTime moment, Ticks span) {
        return {moment.ticks + span, moment.kind};
    }
    friend constexpr bool operator==(DateTime, DateTime) = default;

private:
    static constexpr int kKindShift = 62;
};

} // namespace carousel
