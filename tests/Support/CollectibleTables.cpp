/*
 * Builds the item and pet tables as JSON text from shared pieces and writes them into the assets
 * folder. Both tables carry the same levels, catalogue and owned effects, and the pet table adds
 * fighting stats and skeletons.
 */
#include "Support/CollectibleTables.h"

namespace Testing {

void WriteCollectibleTables(TempFolder& assets, const std::string& summons) {
    // The outer object stays open here: the item table closes it at once, while the pet table
    // first appends its own keys.
    const std::string shared = R"({"summons": [)" + summons + R"(],
      "levels": [{"level": 1, "fragmentRequire": 2}, {"level": 2, "fragmentRequire": 3},
                 {"level": 3, "fragmentRequire": 4}, {"level": 4, "fragmentRequire": 5}],
      "catalogue": [{"id": 1, "rarity": "common"}, {"id": 2, "rarity": "common"}, {"id": 3, "rarity": "rare"},
                    {"id": 4, "rarity": "epic"}, {"id": 5, "rarity": "epic"}, {"id": 6, "rarity": "legendary"}],
      "ownedEffects": [
        {"id": 1, "effects": [{"enhanceEffectValue": 0.25, "effect": {"effectType": "stat_change",
          "effectTargetId": "attack", "effectCalculation": "multiply_add", "effectValue": 0.5}}]},
        {"id": 3, "effects": [{"effect": {"effectType": "stat_change",
          "effectTargetId": "health", "effectCalculation": "multiply_add", "effectValue": 1}}]}])";
    // This is the tail of a stats row, closing brace included. It must follow an opened row with
    // its petId, as it does below for pets 1 and 4.
    const std::string fights = R"("attackSpeed": 0.2, "moveSpeed": 8, "attackRange": 4,
        "attackPercent": 0.5, "healthPercent": 0.6, "attackEnhance": 0.25})";

    assets.Write("Item.ItemDataConfig.json", shared + "}");
    assets.Write("Pet.PetConfigData.json",
                 shared + R"(, "stats": [{"petId": 1, )" + fights + R"(, {"petId": 4, )" + fights + R"(],
      "skeletons": [{"petId": 1, "skeletonDataPath": "pet_spine_1_SkeletonData", "skinName": "ally"},
                    {"petId": 4, "skeletonDataPath": "pet_spine_4_SkeletonData", "skinName": "ally"}]})");
}

}  // namespace Testing
