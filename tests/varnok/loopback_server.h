/*
 * Runs a small server on one background thread that takes connections one after another, reads a
 * whole request, records it and sends the prepared answer. The test thread changes the answer and
 * reads the records under the same mutex that the server thread takes.
 */
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace varnok {

// An HTTP server on a free port of the loopback address, which gives every request one answer.
class LoopbackServer {
 public:
  LoopbackServer() {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    // The port was left at zero, so bind picks a free one and getsockname reads it back for the
    // URL.
    if (bind(socket_, generic, size) != 0 || listen(socket_, 4) != 0 ||
        getsockname(socket_, generic, &size) != 0) {
      throw std::runtime_error("cannot listen on the loopback address");
    }
    url_ = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/";
    thread_ = std::thread([this] { Serve(); });
  }
  ~LoopbackServer() {
    Stop();
    close(socket_);
  }

  const std::string& Url() const { return url_; }

  // The extra headers go in as they are, so each must end with its own line break.
  void Answer(int status, const std::string& body, const std::string& headers = "") {
    const std::scoped_lock lock(mutex_);
    answer_ = "HTTP/1.1 " + std::to_string(status) + " X\r\nConnection: close\r\n" + headers +
              "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
  }

  // From now on a request is read and never answered; the connection stays until the client
  // lets it go.
  void Stall() {
    const std::scoped_lock lock(mutex_);
    stalls_ = true;
  }

  // Each with its headers and body.
  std::vector<std::string> Requests() {
    const std::scoped_lock lock(mutex_);
    return requests_;
  }

  // From now on connections are refused.
  void Stop() {
    // On Linux the shutdown wakes the blocked accept with an error, which ends the loop in Serve
    // and lets the join return. A second call finds nothing to join, so the destructor may follow
    // an explicit Stop.
    shutdown(socket_, SHUT_RDWR);
    if (thread_.joinable()) thread_.join();
  }

 private:
  static bool IsWhole(const std::string& request) {
    const std::string header = "Content-Length: ";
    const size_t body = request.find("\r\n\r\n");
    const size_t length = request.find(header);
    if (body == std::string::npos) return false;
    // Without a length header, find gives npos, which is greater than any position, so the blank
    // line ends the request. With a length of 2 and the blank line at 40, 46 bytes are needed.
    return length > body ||
           request.size() >= body + 4 + std::stoul(request.substr(length + header.size()));
  }

  void Serve() {
    for (int client = 0; (client = accept(socket_, nullptr, nullptr)) >= 0; close(client)) {
      std::string request;
      std::array<char, 4096> block{};
      while (!IsWhole(request)) {
        const ssize_t count = recv(client, block.data(), block.size(), 0);
        if (count <= 0) break;
        request.append(block.data(), count);
      }
      std::unique_lock lock(mutex_);
      requests_.push_back(request);
      if (stalls_) {
        // Holding the lock here would block Answer and Requests until the client leaves.
        lock.unlock();
        while (recv(client, block.data(), block.size(), 0) > 0) {
        }
        continue;
      }
      // If the client has gone, the flag turns a fatal SIGPIPE into a plain error.
      send(client, answer_.data(), answer_.size(), MSG_NOSIGNAL);
    }
  }

  const int socket_ = socket(AF_INET, SOCK_STREAM, 0);
  std::string url_;
  std::mutex mutex_;
  std::string answer_;
  bool stalls_ = false;
  std::vector<std::string> requests_;
  std::thread thread_;
};

}  // namespace varnok
