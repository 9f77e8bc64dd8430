#pragma once

#include "ads/InAppProduct.h"
#include "engine/base/Container.h"
#include "engine/reactive/ReactiveProperty.h"
#include "engine/time/Scheduler.h"

#include <string_view>
#include <vector>

namespace carousel {

class MData;

/// The catalogue of purchases. No store stands behind it: buying does nothing, and a purchase
/// grants nothing.
class MInApp : public Service {
public:
    explicit MInApp(Scheduler& scheduler) : scheduler(scheduler) {}

    void Initialize() override;
    void Dispose() override;

    void Buy(ProductKey) {}

    /// The first product with that key, or null.
    const InAppProduct* GetProduct(ProductKey key) const;
    /// The first product with that identifier in the Android store, or null.
    const InAppProduct* GetProduct(std::string_view id) const;

    std::vector<InAppProduct> Products;
    ReactiveCommand<ProductKey> BuyProductSuccessfully;
    ReactiveProperty<bool> IsInitializeStoreComplete;

private:
    void InitProducts() {}
    Task InitializePurchasingConsumable();
    void GetReward(ProductKey key);

    Scheduler& scheduler;
    [[maybe_unused]] MData* mData = nullptr;
    DisposableGroup lifetimeDisposables;
    CancellationSource cancellationTokenSource;
};

} // namespace carousel
