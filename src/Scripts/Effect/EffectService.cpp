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

/// The summary of each owner: items, pets, boosters, gold buffs.
std::vector<std::vector<EffectData>> OwnedEffects() {
    std::vector<std::vector<EffectData>> summaries;
    summaries.push_back(PlayerService::ItemService().GetItemBuffEffectsSummary());
    summaries.push_back(PlayerService::PetService().GetPetOwnedEffectsSummary());
    summaries.push_back(PlayerService::BoosterService().GetBoosterEffectSummary());
    summaries.push_back(PlayerService::ShopService().GetShopBuffGoldEffectSummary());
    return summaries;
}

template <class Key>
std::vector<EffectData> ListOf(const std::map<Key, std::vector<EffectData>>& map, Key key) {
    const auto found = map.find(key);
    return found == map.end() ? std::vector<EffectData>{} : found->second;
}

}  // namespace

EffectService::EffectService() {
    InitEffectMap();
    for (const MessageId key :
         {MessageId::item_new_owned, MessageId::item_enhanced, MessageId::pet_new_owned, MessageId::pet_enhanced,
          MessageId::booster_trigger_change, MessageId::shop_gold_buff_receive}) {
        MessageExtension::Sub(this, key, &EffectService::ReloadEffects);
    }
}

void EffectService::ReloadEffects() {
    _effectByTargetMap.clear();
    _effectByTypeMap.clear();
    InitEffectMap();
    MessageExtension::Pub(MessageId::effect_passive_changed);
}

void EffectService::InitEffectMap() {
    for (const auto& summary : OwnedEffects()) {
        for (const EffectData& effect : summary) {
            _effectByTargetMap[effect.effectTarget].push_back(effect);
            _effectByTypeMap[effect.effectType].push_back(effect);
        }
    }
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
