#pragma once

#include <string>

#include "platform/scene/Ref.h"
#include "services/BaseManager.h"

namespace Orvane::GameShell {

// Push notifications: the game sends none, so there is none to delete and no permission status to report.
class PushNotificationManager : public BaseManager {
public:
    static PushNotificationManager* Current() { return _current.Get(); }

    int ExecutionOrder() const override { return -15; }

    void DeleteNotification(const std::string&) {}
    std::string GetStatus() const { return ""; }

protected:
    void Awake() override {
        if (Root() != nullptr) _current = this;
    }

private:
    static inline Platform::Ref<PushNotificationManager> _current;
};

}  // namespace Orvane::GameShell
