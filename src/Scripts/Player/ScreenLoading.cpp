#include "Scripts/Player/ScreenLoading.h"

#include "Engine/Async/Waits.h"
#include "Scripts/Player/Initialize.h"
#include "Scripts/Player/PlayerService.h"
#include "Scripts/Player/PlayerServiceBase.h"
#include "common/SingleBehaviour.h"

namespace Player {

Engine::Task<> ScreenLoading::Initialize(Orvane::Args) {
    LoadGame().Forget();
    return {};
}

Engine::Task<> ScreenLoading::LoadGame() {
    co_await Engine::Delay(1);
    for (PlayerServiceBase* service : PlayerService::AllServices()) {
        service->ReloadPlayerCollection();
    }
    co_await Engine::Delay(1);
    SingleBehaviour::Of<::Initialize>().GoToGame().Forget();
}

}  // namespace Player
