#include "Scripts/Player/ScreenLoading.h"

#include "Engine/Application.h"
#include "Engine/Assets/AssetStore.h"
#include "Engine/Async/Waits.h"
#include "Scripts/Player/Initialize.h"
#include "Scripts/Player/PlayerService.h"
#include "Scripts/Player/PlayerServiceBase.h"
#include "common/SingleBehaviour.h"

namespace Player {
namespace {
/// A second and a half, which ends well before the main menu is made.
constexpr int READ_AHEAD_FRAMES = 90;
}  // namespace

Engine::Task<> ScreenLoading::Initialize(Orvane::Args) {
    LoadGame().Forget();
    return {};
}

Engine::Task<> ScreenLoading::LoadGame() {
    // The screen stands for two seconds anyway; reading the assets meanwhile spares each first opening later on.
    Engine::App().Assets().ReadAhead(READ_AHEAD_FRAMES);
    co_await Engine::Delay(1);
    for (PlayerServiceBase* service : PlayerService::AllServices()) {
        service->ReloadPlayerCollection();
    }
    co_await Engine::Delay(1);
    SingleBehaviour::Of<::Initialize>().GoToGame().Forget();
}

}  // namespace Player
