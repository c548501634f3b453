#pragma once

#include "Scripts/Orvane/Runtime/Core/Modals/Modal.h"
#include "Scripts/Resource/BigNumber.h"

// clang-format off
namespace Ads { class ButtonAd; }
namespace Engine { class Button; class Text; }
// clang-format on

namespace Campaign {

/// Shows how a campaign battle ended and its gold, which an ad doubles. Leaving it pays and returns to the main menu.
class ModalCampaignResult final : public Orvane::Modal {
public:
    void Bind(Engine::Fields& fields) override;
    /// Takes whether the battle was won, a bool, and its gold, a BigNumber.
    Engine::Task<> Initialize(Orvane::Args args) override;

private:
    void OnCreate() override;
    void OnFinishWatchAds(bool result);
    void OnClickClose(bool isWatchAd);
    void SendWinLoseResult(bool isWatchAd) const;
    void CloseAndShowReward(bool isWatchAd) const;

    Engine::Ref<Engine::SceneObject> titleWin;
    Engine::Ref<Engine::SceneObject> titleLose;
    Engine::Ref<Engine::Text> goldEarnTxt;
    Engine::Ref<Ads::ButtonAd> adX2Btn;
    Engine::Ref<Engine::Button> closeBtn;

    Resource::BigNumber _goldEarn;
    bool _isWin = false;
    bool _isPaid = false;
};

}  // namespace Campaign
