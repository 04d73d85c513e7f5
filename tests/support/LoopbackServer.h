#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

/// A real HTTP server on this machine. It answers "/status/N" with that status, "/silent" not at all, and any other
/// path with 200; the body is `reply`.
class LoopbackServer {
public:
    explicit LoopbackServer(std::string reply);
    ~LoopbackServer();

    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port) + path; }
    /// The last request as it came over the wire.
    std::string LastRequest() const;

    /// An address on which nothing listens.
    static std::string RefusingUrl() { return LoopbackServer("").Url("/"); }

    /// Calls `step` until `done` holds, for a few real seconds at most, and answers how often.
    static int StepUntil(const std::function<void()>& step, const std::function<bool()>& done);

private:
    void Serve(int connection);

    std::string reply;
    int listener;
    int port;
    std::vector<int> connections;
    mutable std::mutex mutex;
    std::string lastRequest;
    std::thread thread;
};
