/*
 * Starts a delayed despawn each time the object is enabled, so an object that comes back from the
 * pool counts its full lifeTime afresh.
 */
#include "Scripts/Utils/HideMe.h"

#include "Engine/Scene/Fields.h"
#include "Scripts/Pooling/PoolService.h"
#include "Scripts/Utils/Extension.h"
#include "common/SingleBehaviour.h"

namespace Utils {

void HideMe::Bind(Engine::Fields& fields) {
    fields.Add("lifeTime", lifeTime);
}

void HideMe::OnEnable() {
    const auto hide = [this] { SingleBehaviour::Of<Pooling::PoolService>().DeSpawn(Node()); };
    Extension::StartDelayMethod(*this, lifeTime, hide).Forget();
}

}  // namespace Utils
