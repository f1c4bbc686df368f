#pragma once

#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/services/LocalAdStatus.h"

namespace Orvane::Platform {

class Button;
class LocalAdNetwork;
class Text;
class Transform;

// The local advertisement network's debugging screen: a card over the whole screen and everything on it (it takes
// every pointer) that names the network and the player's standing with it and, format by format, the ad unit id,
// where its advertisement stands and the last error. It follows the network every frame until its close button is
// pressed.
class LocalMediationDebugger final : public Component {
public:
    // Builds the screen on a canvas of its own under `parent`, drawn at `sortingOrder`, showing `network` as it is.
    static LocalMediationDebugger* Open(Transform& parent, LocalAdNetwork& network, int sortingOrder);
    void Close();
    bool IsOpen() const;
    Button* closeButton() const { return _close.Get(); }

protected:
    void LateUpdate() override;

private:
    struct UnitRow {
        Ref<Text> name, state, unitId, error;
    };

    void Show(const LocalAdStatus& status);

    Ref<LocalAdNetwork> _network;
    Ref<Text> _identity;
    std::vector<UnitRow> _rows;
    Ref<Button> _close;
};

}  // namespace Orvane::Platform
