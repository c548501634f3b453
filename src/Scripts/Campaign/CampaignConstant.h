#pragma once

/// The fixed numbers of the campaign.
namespace CampaignConstant {

inline constexpr int MIN_SPAWN_WAVE = 1;
inline constexpr int MIN_TIMELINE = 1;
inline constexpr int MIN_AGE = 1;
inline constexpr int MAX_AGE = 11;
inline constexpr int CAMPAIGN_STAT_DEFAULT_LEVEL = 1;

// The three unit slots of an age. The first is free.
inline constexpr int DEFAULT_CHARACTER_SMALL_ID = 1;
inline constexpr int CHARACTER_SMALL_ID_SECOND = 2;
inline constexpr int CHARACTER_SMALL_ID_THIRD = 3;

// The battle counts by which the extras of the campaign screen come in, so that the first battles stay simple.
inline constexpr int TIME_ENTER_CAMPAIGN_TO_SHOW_FOOD_BONUS_ADS = 1;
inline constexpr int TIME_ENTER_CAMPAIGN_T0_SHOW_X2_SPEED = 2;
inline constexpr int TIME_ENTER_CAMPAIGN_TO_SHOW_SPAWN_PET_ADS = 4;
inline constexpr int TIME_ENTER_CAMPAIGN_TO_SHOW_BOOSTER = 1;

/// The food at which the first battle's hint moves on to the spawn card.
inline constexpr int DEFAULT_FOOD_EARN = 3;

// Up to this age, the food bonus is offered again at two waves.
inline constexpr int AGE_CAN_RESHOW_FOOD_BONUS_ADS = 3;
inline constexpr int CAMPAIGN_WAVE_RESHOW_FOOD_BONUS_ADS_FIRST = 8;
inline constexpr int CAMPAIGN_WAVE_RESHOW_FOOD_BONUS_ADS_SECOND = 11;

}  // namespace CampaignConstant
