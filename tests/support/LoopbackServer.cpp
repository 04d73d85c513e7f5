/*
 * Serves canned HTTP replies from one background thread, which accepts connections, reads a whole
 * request, records it under the mutex and answers. Connections stay open until the destructor, so
 * a silent one looks like a server that never replies.
 */
#include "support/LoopbackServer.h"

#include <arpa/inet.h>
#include <fmt/core.h>
#include <unistd.h>

#include "engine/base/Error.h"
#include "engine/base/Strings.h"

namespace {

bool IsWhole(const std::string& request) {
    // Without a length header the search gives npos, which lies past the headers' end, so the
    // headers are enough. With the headers ending at 100 and a length of 5, the request is whole
    // at 109 bytes.
    const std::size_t headersEnd = request.find("\r\n\r\n");
    if (headersEnd == request.npos) return false;
    constexpr std::string_view kLength = "content-length:";
    const std::size_t length = Strings::ToLower(request).find(kLength);
    return length > headersEnd ||
           request.size() >= headersEnd + 4 + std::stoul(request.substr(length + kLength.size()));
}

}  // namespace

LoopbackServer::LoopbackServer(std::string reply) : reply(std::move(reply)), listener(socket(AF_INET, SOCK_STREAM, 0)) {
    setenv("no_proxy", "127.0.0.1", 1);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    // The port was left at 0, so the system picks a free one, and getsockname reads it back.
    if (bind(listener, generic, size) || listen(listener, 8) || getsockname(listener, generic, &size)) {
        throw Error("Cannot listen on the loopback interface");
    }
    port = ntohs(address.sin_port);
    thread = std::thread([this] {
        for (int connection; (connection = accept(listener, nullptr, nullptr)) >= 0;)
            Serve(connections.emplace_back(connection));
    });
}

LoopbackServer::~LoopbackServer() {
    // Wakes the thread out of accept so that it can be joined. Only after that may `connections`
    // be read here without a lock.
    shutdown(listener, SHUT_RDWR);
    thread.join();
    for (const int connection : connections) close(connection);
    close(listener);
}

std::string LoopbackServer::LastRequest() const {
    const std::lock_guard lock(mutex);
    return lastRequest;
}

int LoopbackServer::StepUntil(const std::function<void()>& step, const std::function<bool()>& done) {
    constexpr int kMostSteps = 10'000;
    int steps = 0;
    for (; !done(); ++steps) {
        if (steps == kMostSteps) throw Error("The request never ended");
        step();
        usleep(1000);
    }
    return steps;
}

void LoopbackServer::Serve(int connection) {
    std::string request;
    while (!IsWhole(request)) {
        char buffer[1024];
        const ssize_t count = read(connection, buffer, sizeof buffer);
        if (count <= 0) return;
        request.append(buffer, count);
    }
    {
        const std::lock_guard lock(mutex);
        // Recorded before the answer goes out, so a client that has its reply finds its request
        // here.
        lastRequest = request;
    }

    // "GET /status/404 HTTP/1.1" gives the path "/status/404", and from its eighth character on
    // the status "404".
    const std::string path(Strings::Split(request, ' ')[1]);
    if (path == "/silent") return;
    const std::string response = fmt::format(
        "HTTP/1.1 {} Fine\r\nDate: Sat, 31 Jan 2026 12:00:00 GMT\r\nConnection: close\r\nContent-Length: {}\r\n\r\n{}",
        path.starts_with("/status/") ? path.substr(8) : "200", reply.size(), reply);
    // A client that has hung up makes this fail instead of raising SIGPIPE.
    send(connection, response.data(), response.size(), MSG_NOSIGNAL);
}
