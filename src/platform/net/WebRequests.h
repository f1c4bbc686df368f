#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Orvane::Platform {

// What a finished web request got.
struct WebResponse {
    enum class Result : uint8_t { Success, ConnectionError, ProtocolError };
    Result result = Result::ConnectionError;
    long status = 0;     // the HTTP status; 0 when no answer came
    std::string text;    // the body of the answer
    std::string error;   // what went wrong, for the log
    bool ok() const { return result == Result::Success; }
};

// Web requests on libcurl's multi interface with no threads of the game's own: Poll, once a frame, moves every
// transfer on as far as it can without waiting and runs the callbacks of those that finished. Each request has a
// connect and a total timeout; an answer with a status of 400 or more is a protocol error.
class WebRequests {
public:
    using Callback = std::function<void(const WebResponse&)>;
    struct Timeouts {
        long connectMilliseconds = 5000;
        long totalMilliseconds = 15000;
    };

    WebRequests();
    ~WebRequests();
    WebRequests(const WebRequests&) = delete;
    WebRequests& operator=(const WebRequests&) = delete;

    // `body` is sent as it is with the header "Content-Type: <contentType>".
    void Post(const std::string& url, const std::string& body, const std::string& contentType, Callback callback,
              Timeouts timeouts);
    void Get(const std::string& url, Callback callback, Timeouts timeouts);

    // Never waits.
    void Poll();
    // Waits at most `seconds` for what is pending (the last post when the game quits); what is still running then is
    // abandoned without its callback.
    void Finish(double seconds);
    size_t pending() const;

private:
    struct Transfer;
    void Start(std::unique_ptr<Transfer> transfer, Timeouts timeouts);
    void Collect();

    void* _multi = nullptr;
    std::vector<std::unique_ptr<Transfer>> _transfers;
};

}  // namespace Orvane::Platform
