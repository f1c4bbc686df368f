#include "content/MonsterEffectLifetime.h"

namespace Orvane::Content {

void MonsterEffectLifetime::Start() {
    InvokeCallback(lifetime, [this] { Platform::Object::Destroy(gameObject()); });
}

}  // namespace Orvane::Content
