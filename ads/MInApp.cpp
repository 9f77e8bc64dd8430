/*
 * Keeps the list of products and finds one by its key or its Android identifier. Both searches are
 * linear and take the first match. Start-up subscribes to purchases and starts a short delay as a
 * task; `Dispose` clears the one and disposes of the other's cancellation source.
 */
#include "ads/MInApp.h"

#include <algorithm>

namespace carousel {
namespace {

constexpr float kStoreSetUpSeconds = 0.5f;

} // namespace

void MInApp::Initialize() {
    BuyProductSuccessfully.Subscribe(lifetimeDisposables,
                                     [this](ProductKey key) { GetReward(key); });
    scheduler.Start(cancellationTokenSource, InitializePurchasingConsumable());
}

void MInApp::Dispose() {
    lifetimeDisposables.Clear();
    cancellationTokenSource.Dispose();
}

const InAppProduct* MInApp::GetProduct(ProductKey key) const {
    const auto found = std::ranges::find(Products, key, &InAppProduct::key);
    // The pointer leads into `Products`, so it dangles once that vector reallocates.
    return found != Products.end() ? &*found : nullptr;
}

const InAppProduct* MInApp::GetProduct(std::string_view id) const {
    // A product without an Android identifier matches nothing, not even an empty `id`.
    const auto found = std::ranges::find_if(
        Products, [id](const InAppProduct& product) { return product.IdAndroid == id; });
    return found != Products.end() ? &*found : nullptr;
}

Task MInApp::InitializePurchasingConsumable() {
    co_await Delay(kStoreSetUpSeconds);
}

void MInApp::GetReward(ProductKey key) {
    GetProduct(key);
}

} // namespace carousel
