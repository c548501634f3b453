/*
 * Takes a pooled coin through its short life: InitData resets it and starts the jump, the landing
 * starts RestAndVanish, and the end of the shrinking gives the node back to the pool.
 */
#include "Scripts/Campaign/GoldDrop.h"

#include "Engine/Application.h"
#include "Engine/Async/Waits.h"
#include "Scripts/Pooling/PoolService.h"
#include "common/SingleBehaviour.h"

namespace Campaign {
namespace {

constexpr float JUMP_HEIGHT = 2;
constexpr int JUMPS = 2;
constexpr float REST_SECONDS = 1;
constexpr float SHRINK_SECONDS = 1;

}  // namespace

void GoldDrop::InitData() {
    Engine::Random& random = Engine::App().Random();
    InitData(Node().WorldPosition() +
             Engine::Vec2{random.Range(-RANDOM_GAP_X, RANDOM_GAP_X), random.Range(-RANDOM_GAP_Y, RANDOM_GAP_Y)});
}

void GoldDrop::InitData(Engine::Vec2 targetJump) {
    // A coin that ran its full course was shrunk to 0, so without this it would be invisible when
    // used again.
    Node().Scale = Engine::Vec2{1};
    Node().SetActive(true);
    // With a second of rest and a second of shrinking, a coin lasts 2.5 to 3 seconds.
    const float seconds = Engine::App().Random().Range(0.5f, 1.0f);
    _jumpSequence.Kill();
    _jumpSequence = Engine::Tweens::Jump(Node(), targetJump, JUMP_HEIGHT, JUMPS, seconds)
                        .SetEase(Engine::Ease::linear)
                        .OnComplete(this, [this] { StartRoutine(RestAndVanish()).Forget(); });
}

// Stops both tweens and drops their handles, so that a coin disabled in mid-air carries no old
// motion into its next use.
void GoldDrop::OnDisable() {
    _jumpSequence.Kill();
    _scaleTween.Kill();
    _jumpSequence = {};
    _scaleTween = {};
}

Engine::Task<> GoldDrop::RestAndVanish() {
    co_await Engine::Delay(REST_SECONDS);
    _scaleTween.Kill();
    _scaleTween = Engine::Tweens::Scale(Node(), 0, SHRINK_SECONDS).OnComplete(this, [this] {
        SingleBehaviour::Of<Pooling::PoolService>().DeSpawn(Node());
    });
}

}  // namespace Campaign
