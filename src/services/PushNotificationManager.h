#pragma once

#include <string>

#include "services/BaseManager.h"

namespace Orvane::GameShell {

// Push notifications: the game sends none, so there is none to delete and no permission status to report.
class PushNotificationManager : public BaseManager {
public:
    int ExecutionOrder() const override { return -15; }

    void DeleteNotification(const std::string&) {}
    std::string GetStatus() const { return ""; }
};

}  // namespace Orvane::GameShell
