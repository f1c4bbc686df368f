/*
 * Keeps player-facing messages in one process-wide list, which grows with each post until it is
 * cleared.
 */
#include "platform/base/PlayerNotice.h"

#include "platform/base/Log.h"

namespace Orvane::Platform {

namespace {
std::vector<std::string>& Messages() {
    static std::vector<std::string> messages;
    return messages;
}
}  // namespace

void PlayerNotice::Post(std::string_view category, std::string message) {
    // Logging comes first because the next line moves the message's text away.
    Log::Error(category, message);
    Messages().push_back(std::move(message));
}

const std::vector<std::string>& PlayerNotice::Posted() { return Messages(); }

void PlayerNotice::Clear() { Messages().clear(); }

}  // namespace Orvane::Platform
