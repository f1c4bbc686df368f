#pragma once

#include "content/MenuWidgets.h"

namespace Orvane::Platform {
class GameObject;
}

namespace Orvane::GameShell {
class GdprManager;
}

namespace Orvane::Content {

// The consent screen on the service object: three cards of one step each, over a dimmed screen, hidden until shown.
class GdprScreenBuilder {
public:
    static constexpr int SORTING_ORDER = 45;

    // The partners' privacy pages are the configured privacy page: the local services have no other.
    static GameShell::GdprManager* Build(Platform::GameObject& serviceRoot, const MenuWidgets::Palette& palette,
                                         const std::string& privacyPage);
};

}  // namespace Orvane::Content
