/*
 * Runs HTTP transfers on one curl multi handle, driven by whoever calls Poll or Finish. Post and
 * Get fill a Transfer, and Start adds the common options, registers it with curl and stores it in
 * _transfers. From then on curl writes into that object until Collect detaches it, builds the
 * response and runs the callback, inside the Poll or Finish call. A Transfer must therefore stay
 * at one address and leave the multi handle before it is destroyed.
 */
#include "platform/net/WebRequests.h"

#include <curl/curl.h>

#include <algorithm>
#include <chrono>
#include <mutex>

namespace Orvane::Platform {

// Holds what one request needs while curl works on it. Curl keeps raw pointers to the body, the
// header list, the receive buffer, the error buffer and the object itself, so it lives behind a
// unique_ptr and does not move when the vector grows.
struct WebRequests::Transfer {
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    std::string body;
    std::string received;
    Callback callback;
    char error[CURL_ERROR_SIZE] = {};

    ~Transfer() {
        // The easy handle still refers to the header list, so it is cleaned up before the list is
        // freed.
        if (easy != nullptr) curl_easy_cleanup(easy);
        if (headers != nullptr) curl_slist_free_all(headers);
    }
};

namespace {
// Curl calls this once for each piece of the answer, hence the append. Returning a number other
// than the bytes offered would make curl abort the transfer.
size_t Receive(char* data, size_t size, size_t count, void* user) {
    static_cast<std::string*>(user)->append(data, size * count);
    return size * count;
}

CURLM* Multi(void* handle) { return static_cast<CURLM*>(handle); }
}  // namespace

WebRequests::WebRequests() {
    static std::once_flag initialised;
    // The global set-up is shared by all instances; call_once keeps it to a single run even if two
    // are constructed on different threads.
    std::call_once(initialised, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    _multi = curl_multi_init();
}

WebRequests::~WebRequests() {
    // Transfers still running are dropped without their callbacks. Each easy handle leaves the
    // multi handle before its cleanup, and the multi handle itself goes last.
    for (const auto& transfer : _transfers) curl_multi_remove_handle(Multi(_multi), transfer->easy);
    _transfers.clear();
    curl_multi_cleanup(Multi(_multi));
}

void WebRequests::Post(const std::string& url, const std::string& body, const std::string& contentType,
                       Callback callback, Timeouts timeouts) {
    auto transfer = std::make_unique<Transfer>();
    transfer->easy = curl_easy_init();
    transfer->body = body;
    transfer->callback = std::move(callback);
    transfer->headers = curl_slist_append(nullptr, ("Content-Type: " + contentType).c_str());
    curl_easy_setopt(transfer->easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(transfer->easy, CURLOPT_POST, 1L);
    // Curl does not copy POSTFIELDS, so it is given the transfer's own copy of the body; the
    // caller's string may be gone before the data is sent.
    curl_easy_setopt(transfer->easy, CURLOPT_POSTFIELDS, transfer->body.data());
    // With an explicit size the body may contain zero bytes; without it curl would stop at the
    // first one.
    curl_easy_setopt(transfer->easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(transfer->body.size()));
    curl_easy_setopt(transfer->easy, CURLOPT_HTTPHEADER, transfer->headers);
    Start(std::move(transfer), timeouts);
}

void WebRequests::Get(const std::string& url, Callback callback, Timeouts timeouts) {
    auto transfer = std::make_unique<Transfer>();
    transfer->easy = curl_easy_init();
    transfer->callback = std::move(callback);
    curl_easy_setopt(transfer->easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(transfer->easy, CURLOPT_HTTPGET, 1L);
    Start(std::move(transfer), timeouts);
}

void WebRequests::Start(std::unique_ptr<Transfer> transfer, Timeouts timeouts) {
    CURL* easy = transfer->easy;
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Receive);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer->received);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->error);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, timeouts.connectMilliseconds);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, timeouts.totalMilliseconds);
    // Signals would reach the game's own handlers; the multi interface does not need them for its timeouts.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    // Lets Collect find the Transfer from the easy handle in a message. The raw pointer stays good
    // after the move below because only ownership changes hands.
    curl_easy_setopt(easy, CURLOPT_PRIVATE, transfer.get());
    curl_multi_add_handle(Multi(_multi), easy);
    _transfers.push_back(std::move(transfer));
}

void WebRequests::Poll() {
    if (_transfers.empty()) return;
    int running = 0;
    curl_multi_perform(Multi(_multi), &running);
    Collect();
}

// The deadline is fixed once at the start, so requests started by callbacks during the loop are
// waited for too but do not extend it.
void WebRequests::Finish(double seconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!_transfers.empty()) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now()).count();
        if (left <= 0) break;
        int running = 0;
        curl_multi_perform(Multi(_multi), &running);
        Collect();
        if (_transfers.empty()) break;
        // Sleeps until a socket has activity, for at most 50 ms or the time left if that is
        // shorter: with 20 ms left it waits no more than 20.
        curl_multi_poll(Multi(_multi), nullptr, 0, static_cast<int>(std::min<long long>(left, 50)), nullptr);
    }
    for (const auto& transfer : _transfers) curl_multi_remove_handle(Multi(_multi), transfer->easy);
    _transfers.clear();
}

size_t WebRequests::pending() const { return _transfers.size(); }

void WebRequests::Collect() {
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(Multi(_multi), &left)) {
        if (message->msg != CURLMSG_DONE) continue;
        Transfer* done = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, reinterpret_cast<char**>(&done));
        // The message is no longer valid once its handle is removed from the multi handle, so the
        // result is copied out first.
        const CURLcode code = message->data.result;
        curl_multi_remove_handle(Multi(_multi), message->easy_handle);

        WebResponse response;
        curl_easy_getinfo(done->easy, CURLINFO_RESPONSE_CODE, &response.status);
        response.text = std::move(done->received);
        // A failed transfer outranks the status: a download that times out after a 200 header is a
        // ConnectionError, with status 200 and the partial text kept. Redirects are not followed,
        // so a 302 falls through to Success, while a 404 is a ProtocolError that still carries its
        // body.
        if (code != CURLE_OK) {
            response.result = WebResponse::Result::ConnectionError;
            // Curl does not fill the error buffer for every failure; the general text for the code
            // stands in when it is empty.
            response.error = done->error[0] != '\0' ? done->error : curl_easy_strerror(code);
        } else if (response.status >= 400) {
            response.result = WebResponse::Result::ProtocolError;
            response.error = "HTTP/1.1 " + std::to_string(response.status);
        } else {
            response.result = WebResponse::Result::Success;
        }
        // The callback may start another request: take this one out first.
        const auto found = std::find_if(_transfers.begin(), _transfers.end(),
                                        [done](const std::unique_ptr<Transfer>& t) { return t.get() == done; });
        // Owning the transfer here keeps the callback object alive while it runs, even if it
        // changes _transfers.
        std::unique_ptr<Transfer> finished = std::move(*found);
        _transfers.erase(found);
        if (finished->callback) finished->callback(response);
    }
}

}  // namespace Orvane::Platform
