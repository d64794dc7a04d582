#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

// An HTTP server on 127.0.0.1 (a free port) for the update check's tests: one thread, one
// connection at a time, every request answered by the test's script. It stops by itself after
// its lifetime, so a case that goes wrong cannot hang the test run.
class LoopbackServer
{
public:
    struct Request
    {
        std::string line; // "GET /path HTTP/1.1"
        std::string host; // the Host header's value
        std::string path() const
        {
            const auto a = line.find(' ');
            const auto b = line.rfind(' ');
            return a == std::string::npos || b <= a ? std::string() : line.substr(a + 1, b - a - 1);
        }
    };

    class Connection
    {
    public:
        Connection(LoopbackServer& s, int f) : server(s), fd(f) {}

        // Sends everything, unless the client goes away or the server stops; false then.
        bool send(std::string_view bytes)
        {
            while (!bytes.empty())
            {
                if (!server.running())
                    return false;
                pollfd p{ fd, POLLOUT, 0 };
                if (::poll(&p, 1, 50) <= 0)
                    continue;
                const auto n = ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
                if (n <= 0)
                    return false;
                server.sent += n;
                bytes.remove_prefix((size_t)n);
            }
            return true;
        }

        // Waits up to ms; false as soon as the client closes the connection or the server stops.
        bool wait(int ms)
        {
            const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
            while (std::chrono::steady_clock::now() < end)
            {
                if (!server.running())
                    return false;
                pollfd p{ fd, POLLIN, 0 };
                if (::poll(&p, 1, 20) > 0)
                {
                    char c;
                    if (::recv(fd, &c, 1, MSG_PEEK) <= 0)
                        return false;
                    std::this_thread::sleep_for(std::chrono::milliseconds(20));
                }
            }
            return true;
        }

        // The script's answer was the last on this connection: the server closes it.
        void close() { closeAfterReply = true; }

        LoopbackServer& server;
        const int fd;
        bool closeAfterReply = false;
    };

    // Answers request number n (counting from 0 over the server's life) on its connection.
    using Script = std::function<void(Connection&, const Request&, int n)>;

    explicit LoopbackServer(Script s, std::chrono::milliseconds lifetime = std::chrono::seconds(10))
        : script(std::move(s)), deadline(std::chrono::steady_clock::now() + lifetime)
    {
        listener = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = 0;
        socklen_t length = sizeof(address);
        if (listener < 0 || ::bind(listener, (sockaddr*)&address, sizeof(address)) != 0 || ::listen(listener, 4) != 0
            || ::getsockname(listener, (sockaddr*)&address, &length) != 0)
            throw std::runtime_error("no loopback listener");
        portNumber = ntohs(address.sin_port);
        thread = std::thread([this] { serve(); });
    }

    ~LoopbackServer()
    {
        stopRequested = true;
        thread.join();
        ::close(listener);
    }

    int port() const { return portNumber; }
    std::string base() const { return "http://127.0.0.1:" + std::to_string(portNumber); }

    std::vector<Request> requests() const
    {
        const std::lock_guard lock(mutex);
        return seen;
    }
    int connections() const { return accepted.load(); }
    long long bytesSent() const { return sent.load(); }

    // True once every accepted connection has ended (by the client, or by the script's close).
    bool allConnectionsEnded() const { return accepted.load() > 0 && ended.load() == accepted.load(); }

    bool waitUntil(const std::function<bool()>& condition, int ms) const
    {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        while (!condition())
        {
            if (std::chrono::steady_clock::now() >= end)
                return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return true;
    }

    // A complete reply with a body of known length.
    static std::string reply(int status, const std::string& body, const std::string& headers = {})
    {
        const char* reason = status == 200 ? "OK" : status == 302 ? "Found" : status == 404 ? "Not Found" : "Error";
        return "HTTP/1.1 " + std::to_string(status) + " " + reason
               + "\r\nContent-Type: application/json\r\nContent-Length: " + std::to_string(body.size()) + "\r\n"
               + headers + "\r\n" + body;
    }

private:
    bool running() const { return !stopRequested && std::chrono::steady_clock::now() < deadline; }

    void serve()
    {
        while (running())
        {
            pollfd p{ listener, POLLIN, 0 };
            if (::poll(&p, 1, 20) <= 0)
                continue;
            const int fd = ::accept(listener, nullptr, nullptr);
            if (fd < 0)
                continue;
            ++accepted;
            Connection connection(*this, fd);
            Request request;
            while (readRequest(fd, request))
            {
                int n = 0;
                {
                    const std::lock_guard lock(mutex);
                    n = (int)seen.size();
                    seen.push_back(request);
                }
                script(connection, request, n);
                if (connection.closeAfterReply)
                    break;
            }
            ::close(fd);
            ++ended;
        }
    }

    // Reads one request head; false when the client closed the connection or the server stops.
    bool readRequest(int fd, Request& request)
    {
        std::string head;
        while (head.find("\r\n\r\n") == std::string::npos)
        {
            if (!running())
                return false;
            pollfd p{ fd, POLLIN, 0 };
            if (::poll(&p, 1, 20) <= 0)
                continue;
            char buffer[1024];
            const auto n = ::recv(fd, buffer, sizeof(buffer), 0);
            if (n <= 0)
                return false;
            head.append(buffer, (size_t)n);
        }
        request.line = head.substr(0, head.find("\r\n"));
        request.host.clear();
        for (size_t at = head.find("\r\n"); at != std::string::npos && at + 2 < head.size();
             at = head.find("\r\n", at + 2))
        {
            const auto line = head.substr(at + 2, head.find("\r\n", at + 2) - at - 2);
            if (line.size() > 5 && (line.compare(0, 5, "Host:") == 0 || line.compare(0, 5, "host:") == 0))
                request.host = line.substr(line.find_first_not_of(' ', 5));
        }
        return true;
    }

    Script script;
    const std::chrono::steady_clock::time_point deadline;
    int listener = -1;
    int portNumber = 0;
    std::atomic<bool> stopRequested{ false };
    std::atomic<int> accepted{ 0 };
    std::atomic<int> ended{ 0 };
    std::atomic<long long> sent{ 0 };
    mutable std::mutex mutex;
    std::vector<Request> seen;
    std::thread thread;
};
