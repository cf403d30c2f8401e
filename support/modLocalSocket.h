// Local sockets between programs of the same user: a stream socket named by a file, one line
// each way. The listening program waits for its connections in its own event loop (a socket's
// fd() can be watched for reading); the connecting one waits here, never past a deadline.
//
//     clsLocalListener listener;
//     listener.Listen("/run/user/1000/orvane-1a2b.socket");      // in the running program
//     for (clsSocket caller = listener.Accept(); caller.open(); caller = listener.Accept()) ...
//
//     const Deadline deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
//     clsSocket socket = ConnectLocal("/run/user/1000/orvane-1a2b.socket", deadline);
//     WriteAll(socket.fd(), "name\n", deadline);                  // in a later program
//     ReadLine(socket.fd(), 64 * 1024, deadline);                 // its answer, or nothing
#pragma once

#include <sys/types.h>

#include <chrono>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace orvane {

using Deadline = std::chrono::steady_clock::time_point;

// An open socket, closed when the object goes. Every socket made here is non-blocking and
// closed on exec, so that no program started from this one inherits it.
class clsSocket {
  public:
    clsSocket() = default;
    explicit clsSocket(int intFd) : intDescriptor(intFd) {}
    clsSocket(clsSocket&& other) noexcept : intDescriptor(std::exchange(other.intDescriptor, -1)) {}
    clsSocket& operator=(clsSocket&& other) noexcept;
    clsSocket(const clsSocket&) = delete;
    clsSocket& operator=(const clsSocket&) = delete;
    ~clsSocket() { Close(); }

    int fd() const { return intDescriptor; }
    bool open() const { return intDescriptor >= 0; }
    void Close();

  private:
    int intDescriptor = -1;
};

// A socket that programs of the same user connect to by its file name. The file goes with the
// listener.
class clsLocalListener {
  public:
    clsLocalListener() = default;
    clsLocalListener(const clsLocalListener&) = delete;
    clsLocalListener& operator=(const clsLocalListener&) = delete;
    ~clsLocalListener() { Close(); }

    // Listens at the path. Whatever is there already is removed first: call it only where no
    // other program may listen at the same path (under a lock that this program holds). Only
    // this user may connect: the file is for this user alone, and Accept checks the caller.
    bool Listen(const std::string& strPath);
    // The next connection waiting, without waiting for one; a closed socket when none waits.
    // A connection from another user is closed and skipped.
    clsSocket Accept();
    // The listening socket, to watch for connections; -1 when not listening.
    int fd() const { return endpoint.fd(); }
    // Stops listening and removes the socket's file.
    void Close();

  private:
    clsSocket endpoint;
    std::string strPath;
};

// Whether a caller may talk to this program: only when its user is known and is this one.
bool SameUser(std::optional<uid_t> caller, uid_t self);

// A connection to the socket at the path, made before the deadline; a closed socket when there
// is none. A missing file and a file that no program listens at fail at once.
clsSocket ConnectLocal(const std::string& strPath, Deadline deadline);

// Writes all of the text, waiting for room until the deadline. False when the other end went
// away or the deadline passed first; never raises SIGPIPE.
bool WriteAll(int fd, std::string_view text, Deadline deadline);

// One line read from a connection as it arrives, without waiting. A line has at most
// `intLongest` bytes before its '\n'; a longer one is refused.
class clsLineReader {
  public:
    enum class State { Waiting, Done, Refused };

    explicit clsLineReader(size_t intLength) : intLongest(intLength) {}

    // Takes what has arrived. Done once the whole line is here; Refused when it is too long,
    // or the other end closed or failed before its end.
    State Read(int fd);
    // The line, without its '\n', once Read said Done.
    const std::string& line() const { return strLine; }

  private:
    size_t intLongest;
    std::string strLine;  // what has arrived, until the line is whole
    State state = State::Waiting;
};

// The line that arrives on the connection before the deadline, without its '\n'; nothing
// when it is longer than `intLongest`, or the deadline or the end of the connection came
// first.
std::optional<std::string> ReadLine(int fd, size_t intLongest, Deadline deadline);

}  // namespace orvane
