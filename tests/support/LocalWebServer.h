#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace Orvane::Testing {

// A web server on the loopback address, on a port of its own, for the life of the object. Every POST to "/ok..."
// is kept and answered 200; "/fail..." answers 500; "/silent..." keeps the connection open without an answer until
// the server stops.
class LocalWebServer {
public:
    struct Received {
        std::string path;
        std::string body;
        std::string contentType;
    };

    LocalWebServer() {
        _server.Post(R"(/ok.*)", [this](const httplib::Request& request, httplib::Response& response) {
            Keep(request);
            response.set_content("thanks", "text/plain");
        });
        _server.Get(R"(/ok.*)", [](const httplib::Request&, httplib::Response& response) {
            response.set_content("got", "text/plain");
        });
        _server.Post(R"(/fail.*)", [this](const httplib::Request& request, httplib::Response& response) {
            Keep(request);
            response.status = 500;
        });
        _server.Post(R"(/silent.*)", [this](const httplib::Request&, httplib::Response&) {
            while (!_stopping) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        });
        _port = _server.bind_to_any_port("127.0.0.1");
        _thread = std::thread([this] { _server.listen_after_bind(); });
        while (!_server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~LocalWebServer() {
        _stopping = true;
        _server.stop();
        _thread.join();
    }

    int port() const { return _port; }
    // A loopback port nothing listens on (it was free a moment ago): connecting there is refused.
    static int UnusedPort() {
        const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof(address);
        bind(socket, reinterpret_cast<sockaddr*>(&address), length);
        getsockname(socket, reinterpret_cast<sockaddr*>(&address), &length);
        close(socket);
        return ntohs(address.sin_port);
    }
    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(_port) + path; }
    std::vector<Received> received() {
        std::lock_guard lock(_mutex);
        return _received;
    }

private:
    void Keep(const httplib::Request& request) {
        std::lock_guard lock(_mutex);
        _received.push_back({request.path, request.body, request.get_header_value("Content-Type")});
    }

    httplib::Server _server;
    std::thread _thread;
    int _port = 0;
    std::atomic<bool> _stopping = false;
    std::mutex _mutex;
    std::vector<Received> _received;
};

}  // namespace Orvane::Testing
