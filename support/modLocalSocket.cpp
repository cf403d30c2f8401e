#include "modLocalSocket.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>

namespace orvane {

namespace {

// How long a program waits before it tries again to reach a listener whose queue is full.
constexpr int RetryPause = 10;  // ms

// The milliseconds left until the deadline, rounded up so that no wait ends before it; 0 once
// it has passed.
int Remaining(Deadline deadline) {
    const auto left =
        std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    return static_cast<int>(std::clamp<long long>(left.count(), 0, INT_MAX));
}

// Waits until the socket is ready for `events`, or has failed (which the next call on it
// tells), at most until the deadline. A signal does not end the wait.
bool WaitFor(int fd, short events, Deadline deadline) {
    pollfd entry{fd, events, 0};
    for (;;) {
        const int intReady = ::poll(&entry, 1, Remaining(deadline));
        if (intReady > 0) return true;
        if (intReady == 0 || errno != EINTR) return false;
    }
}

// The socket's address; nothing when the path does not fit in one, rather than a shortened
// path that names another file.
std::optional<sockaddr_un> AddressOf(const std::string& strPath) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (strPath.empty() || strPath.size() >= sizeof(address.sun_path) ||
        strPath.find('\0') != std::string::npos) {
        return std::nullopt;
    }
    std::memcpy(address.sun_path, strPath.data(), strPath.size());
    return address;
}

const sockaddr* Generic(const sockaddr_un& address) {
    return reinterpret_cast<const sockaddr*>(&address);
}

clsSocket NewSocket() {
    return clsSocket(::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
}

// The user of the program at the other end of a connection, as the system saw it connect.
std::optional<uid_t> CallerOf(int fd) {
    ucred credentials{};
    socklen_t intSize = sizeof(credentials);
    if (::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &credentials, &intSize) != 0 ||
        intSize != sizeof(credentials)) {
        return std::nullopt;
    }
    return credentials.uid;
}

// A connection that the system finishes in the background: whether it is made by the deadline.
bool Connected(int fd, Deadline deadline) {
    if (!WaitFor(fd, POLLOUT, deadline)) return false;
    int intError = 0;
    socklen_t intSize = sizeof(intError);
    return ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &intError, &intSize) == 0 && intError == 0;
}

}  // namespace

clsSocket& clsSocket::operator=(clsSocket&& other) noexcept {
    if (this != &other) {
        Close();
        intDescriptor = std::exchange(other.intDescriptor, -1);
    }
    return *this;
}

void clsSocket::Close() {
    if (intDescriptor >= 0) ::close(std::exchange(intDescriptor, -1));
}

bool clsLocalListener::Listen(const std::string& strNewPath) {
    Close();
    const std::optional<sockaddr_un> address = AddressOf(strNewPath);
    if (!address) return false;
    clsSocket socket = NewSocket();
    if (!socket.open()) return false;
    ::unlink(strNewPath.c_str());  // a socket left by a program that died
    if (::bind(socket.fd(), Generic(*address), sizeof(*address)) != 0) return false;
    endpoint = std::move(socket);
    strPath = strNewPath;
    // Connecting takes the right to write the file. A caller of another user that comes in
    // before this is refused by Accept.
    if (::chmod(strPath.c_str(), S_IRUSR | S_IWUSR) != 0 ||
        ::listen(endpoint.fd(), SOMAXCONN) != 0) {
        Close();
        return false;
    }
    return true;
}

clsSocket clsLocalListener::Accept() {
    while (endpoint.open()) {
        clsSocket caller(::accept4(endpoint.fd(), nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC));
        if (caller.open()) {
            if (SameUser(CallerOf(caller.fd()), ::geteuid())) return caller;
            continue;  // closed as it goes
        }
        // A caller that gave up while it waited is no reason to stop.
        if (errno != EINTR && errno != ECONNABORTED) break;
    }
    return {};
}

void clsLocalListener::Close() {
    endpoint.Close();
    if (!strPath.empty()) ::unlink(strPath.c_str());
    strPath.clear();
}

bool SameUser(std::optional<uid_t> caller, uid_t self) {
    return caller.has_value() && *caller == self;
}

clsSocket ConnectLocal(const std::string& strPath, Deadline deadline) {
    const std::optional<sockaddr_un> address = AddressOf(strPath);
    if (!address) return {};
    for (;;) {
        clsSocket socket = NewSocket();
        if (!socket.open()) return {};
        if (::connect(socket.fd(), Generic(*address), sizeof(*address)) == 0) return socket;
        // Interrupted, the connection goes on being made as if it had not been waited for.
        if (errno == EINPROGRESS || errno == EINTR) {
            return Connected(socket.fd(), deadline) ? std::move(socket) : clsSocket();
        }
        // The listener's queue is full: it is busy, not gone, so try again for a while.
        if (errno != EAGAIN || Remaining(deadline) == 0) return {};
        ::poll(nullptr, 0, std::min(RetryPause, Remaining(deadline)));
    }
}

bool WriteAll(int fd, std::string_view text, Deadline deadline) {
    while (!text.empty()) {
        const ssize_t intSent = ::send(fd, text.data(), text.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
        if (intSent > 0) {
            text.remove_prefix(static_cast<size_t>(intSent));
            continue;
        }
        const bool blnFull = intSent < 0 && (errno == EAGAIN || errno == EWOULDBLOCK);
        if (intSent < 0 && errno == EINTR) continue;
        if (!blnFull || !WaitFor(fd, POLLOUT, deadline)) return false;
    }
    return true;
}

clsLineReader::State clsLineReader::Read(int fd) {
    char chunk[4096];
    while (state == State::Waiting) {
        const ssize_t intRead = ::recv(fd, chunk, sizeof(chunk), MSG_DONTWAIT);
        if (intRead < 0 && errno == EINTR) continue;
        if (intRead < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) break;
        if (intRead <= 0) {
            state = State::Refused;  // the line can no longer end
            break;
        }
        const size_t intBefore = strLine.size();
        strLine.append(chunk, static_cast<size_t>(intRead));
        const size_t intEnd = strLine.find('\n', intBefore);
        if (intEnd != std::string::npos) strLine.resize(intEnd);
        if (strLine.size() > intLongest) {
            state = State::Refused;
        } else if (intEnd != std::string::npos) {
            state = State::Done;
        }
    }
    if (state == State::Refused) strLine.clear();
    return state;
}

std::optional<std::string> ReadLine(int fd, size_t intLongest, Deadline deadline) {
    clsLineReader reader(intLongest);
    for (;;) {
        const clsLineReader::State state = reader.Read(fd);
        if (state == clsLineReader::State::Done) return reader.line();
        if (state == clsLineReader::State::Refused || !WaitFor(fd, POLLIN, deadline)) {
            return std::nullopt;
        }
    }
}

}  // namespace orvane
