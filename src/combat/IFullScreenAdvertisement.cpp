#include "combat/IFullScreenAdvertisement.h"

namespace Orvane {

const IFullScreenAdvertisement* IFullScreenAdvertisement::_current = nullptr;

void IFullScreenAdvertisement::SetCurrent(const IFullScreenAdvertisement* service) { _current = service; }

bool IFullScreenAdvertisement::AnyVisible() {
    return _current != nullptr && _current->IsInterstitialOrRewardedVisible();
}

}  // namespace Orvane
