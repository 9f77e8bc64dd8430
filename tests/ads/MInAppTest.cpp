/*
 * Checks how the shop finds products by key or by id, what opening the store and buying lead to,
 * and how Decimal compares. The fixture supplies the frame loop whose scheduler the shop runs on.
 */
#include "ads/MInApp.h"

#include "tests/ads/FrameLoop.h"

#include <gtest/gtest.h>

namespace carousel {
namespace {

class MInAppTest : public testing::Test, public FrameLoop {
protected:
    MInApp shop{scheduler};
};

TEST_F(MInAppTest, LookUpsFindTheFirstMatch) {
    EXPECT_EQ(shop.GetProduct(ProductKey::none), nullptr);
    shop.Products = {
        {},
        {.key = ProductKey::noads, .IdIos = "quiet", .IdAndroid = "noads"},
        {.key = ProductKey::noads, .IdAndroid = "noads"},
    };
    // The default product has the key none, so that key finds nothing in an empty list but finds
    // this entry here.
    EXPECT_EQ(shop.GetProduct(ProductKey::none), &shop.Products[0]);
    EXPECT_EQ(shop.GetProduct(ProductKey::noads), &shop.Products[1]);
    // Entries 1 and 2 share both key and Android id, so this shows that the earlier one wins. The
    // iOS id "quiet" is not searched.
    EXPECT_EQ(shop.GetProduct("noads"), &shop.Products[1]);
    EXPECT_EQ(shop.GetProduct(ProductKey::propack), nullptr);
    for (const char* id : {"quiet", "NoAds", ""})
        EXPECT_EQ(shop.GetProduct(id), nullptr) << id;
}

TEST_F(MInAppTest, NoStoreOpensAndNothingIsSold) {
    DisposableGroup subscriptions;
    shop.Initialize();
    shop.BuyProductSuccessfully.Execute(ProductKey::noads);
    shop.BuyProductSuccessfully.Subscribe(subscriptions, [](ProductKey) { FAIL(); });
    shop.Buy(ProductKey::noads);
    RunFor(1);
    EXPECT_FALSE(shop.IsInitializeStoreComplete.Value());
}

TEST(DecimalTest, ComparesExactlyAndByValue) {
    EXPECT_EQ(Decimal(150, 2), Decimal(15, 1));
    EXPECT_EQ(Decimal(0, 2), Decimal());
    EXPECT_NE(Decimal(150, 0), Decimal(15, 0));
    // Both values need 18 digits, more than a double can hold, so a comparison by way of double
    // would call them equal.
    EXPECT_NE(Decimal(100'000'000'000'000'001, 2), Decimal(100'000'000'000'000'002, 2));
}

} // namespace
} // namespace carousel
