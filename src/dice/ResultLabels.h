#pragma once

#include <string>
#include <vector>

#include "core/NQBehaviour.h"
#include "core/ScreenAnchor.h"
#include "platform/math/Color.h"
#include "platform/math/Vector3.h"
#include "platform/resources/Sprite.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Orvane {

class Dicer;

// What a die came up with, shown where it lay: the face's icon and its word on a band of the thrower's colour. It
// pops up, rises a little, reads for about a second and fades. The labels are made once (slots) and taken in turn,
// the oldest first when every one is showing.
class ResultLabels : public NQBehaviour {
public:
    static constexpr float POP_SECONDS = 0.15f;
    static constexpr float READ_SECONDS = 1.0f;
    static constexpr float FADE_SECONDS = 0.3f;
    static constexpr float RISE = 70;  // reference pixels over the whole showing
    static constexpr float BAND_ALPHA = 0.92f;

    struct Slot {
        Platform::Ref<ScreenAnchor> anchor;
        Platform::Ref<Platform::Image> band;
        Platform::Ref<Platform::Image> icon;
        Platform::Ref<Platform::Text> word;
    };

    // The labels of the scene's in-game overlay; none without one.
    static ResultLabels* Current() { return _current.Get(); }

    // Each slot's objects start hidden.
    void SetSlots(std::vector<Slot> slots) { _slots = std::move(slots); }
    const std::vector<Slot>& slots() const { return _slots; }

    // Shows the icon and the text of `key` at `where` on the arena, on a band of `color`.
    void Show(const Platform::Vector3& where, Platform::Sprite* icon, const std::string& key,
              const Platform::Color& color);

    // A face's word is the language key of its prefix and its icon's name in capitals ("MONSTER_GOBLIN").
    static constexpr const char* MONSTER_PREFIX = "MONSTER_";
    static constexpr const char* BUFF_PREFIX = "BUFF_";
    static std::string KeyOf(const char* prefix, const Platform::Sprite& icon);
    // Shows a face's result in its thrower's colour on the scene's labels, if there are any and the face has an icon.
    static void Announce(const Dicer* thrower, const Platform::Vector3& where, Platform::Sprite* icon,
                         const char* prefix);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void SetOpacity(const Slot& slot, float opacity) const;

    static Platform::Ref<ResultLabels> _current;
    std::vector<Slot> _slots;
    size_t _next = 0;
};

}  // namespace Orvane
