/*
 * Checks the hex colour of four rarity values: common and exotic have their own, while none and
 * the cast number 7 share one grey.
 */
#include "Scripts/Resource/RarityService.h"

#include <gtest/gtest.h>

namespace {

using RarityService::GetRarityColor;
using Resource::RarityType;

TEST(RarityColorTest, WhatHasNoRarityIsGrey) {
    EXPECT_EQ(GetRarityColor(RarityType::common).ToHex(), "#90887E");
    EXPECT_EQ(GetRarityColor(RarityType::exotic).ToHex(), "#43F9DD");
    EXPECT_EQ(GetRarityColor(RarityType::none).ToHex(), "#C5CFD1");
    EXPECT_EQ(GetRarityColor(static_cast<RarityType>(7)).ToHex(), "#C5CFD1");
}

}  // namespace
