/*
 * Numbers the products, with `none` as 0 for a product that has no key yet.
 */
#pragma once

#include <cstdint>

namespace carousel {

enum class ProductKey : std::int32_t {
    none,
    premiumpack,
    noads,
    starterpack,
    bosspack,
    propack,
    coins_xs,
    coins_s,
    coins_m,
    coins_l,
    coins_xl,
    coins_xxl,
    tickets_s,
    tickets_m,
    tickets_l,
    bundle_s,
    bundle_m,
    bundle_l,
    premiumpack50discount,
    noads30discount,
    // The values jump here from 19 to 101, so an entry added just above leaves these three
    // unchanged.
    gemsexchanges = 101,
    gemsexchangem,
    gemsexchangel,
};

} // namespace carousel
