/*
 * Looks up the service template, then instantiates and names the copy; a failed lookup creates
 * nothing and returns false, leaving the caller to go on without services.
 */
#include "services/NQBootstrapper.h"

#include "platform/base/Log.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Scene.h"

namespace Orvane::GameShell {

bool NQBootstrapper::ExecuteNQManager() {
    const Platform::GameObject* original = Platform::Resources::Load<Platform::GameObject>(TEMPLATE);
    if (original == nullptr) {
        Platform::Log::Error("services", std::string("no service template \"") + TEMPLATE + "\": the game runs without services");
        return false;
    }
    Platform::Instantiate(*original)->SetName(TEMPLATE);
    return true;
}

}  // namespace Orvane::GameShell
