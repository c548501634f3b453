/*
 * Keeps two indexes over the same effect records, one by target and one by type, filled from the
 * summaries of items, pets, boosters and the shop. Each subscribed message leads to a full rebuild
 * rather than a patch of single records. Queries hand out copies, so a list that a caller holds
 * does not follow a later reload.
 */
#include "Scripts/Effect/EffectService.h"

#include "Scripts/Booster/BoosterService.h"
#include "Scripts/Item/ItemService.h"
#include "Scripts/MessagePubSub/MessageExtension.h"
#include "Scripts/Pet/PetService.h"
#include "Scripts/Player/PlayerService.h"
#include "Scripts/Shop/ShopService.h"

namespace Effect {
namespace {

using MessagePubSub::MessageId;

// A key without records gives an empty list, and the lookup adds no entry to the map.
template <class Key>
std::vector<EffectData> ListOf(const std::map<Key, std::vector<EffectData>>& map, Key key) {
    const auto found = map.find(key);
    return found == map.end() ? std::vector<EffectData>{} : found->second;
}

}  // namespace

// Fills the maps directly and not through ReloadEffects, so that construction publishes nothing.
EffectService::EffectService() {
    InitEffectMap();
    for (const MessageId key :
         {MessageId::item_new_owned, MessageId::item_enhanced, MessageId::pet_new_owned, MessageId::pet_enhanced,
          MessageId::booster_trigger_change, MessageId::shop_gold_buff_receive}) {
        MessageExtension::Sub(this, key, &EffectService::ReloadEffects);
    }
}

// InitEffectMap only appends, so both maps must be empty first, or each reload would enter the
// records a second time. The message goes out last, so that a receiver that queries at once gets
// the new lists.
void EffectService::ReloadEffects() {
    _effectByTargetMap.clear();
    _effectByTypeMap.clear();
    InitEffectMap();
    MessageExtension::Pub(MessageId::effect_passive_changed);
}

void EffectService::InitEffectMap() {
    const auto enter = [this](const std::vector<EffectData>& summary) {
        for (const EffectData& effect : summary) {
            _effectByTargetMap[effect.effectTarget].push_back(effect);
            _effectByTypeMap[effect.effectType].push_back(effect);
        }
    };
    enter(PlayerService::ItemService().GetItemBuffEffectsSummary());
    enter(PlayerService::PetService().GetPetOwnedEffectsSummary());
    enter(PlayerService::BoosterService().GetBoosterEffectSummary());
    enter(PlayerService::ShopService().GetShopBuffGoldEffectSummary());
}

std::vector<EffectData> EffectService::GetEffectData(EffectType type) const {
    return ListOf(_effectByTypeMap, type);
}

std::vector<EffectData> EffectService::GetEffectData(EffectTarget target) const {
    return ListOf(_effectByTargetMap, target);
}

std::vector<EffectData> EffectService::GetEffectData(EffectTarget target, EffectType type) const {
    std::vector<EffectData> effects = GetEffectData(type);
    std::erase_if(effects, [&](const EffectData& effect) { return effect.effectTarget != target; });
    return effects;
}

}  // namespace Effect
