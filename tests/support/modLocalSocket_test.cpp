// Local sockets between programs of the same user: one line each way, never a wait past the
// deadline, and no one else may connect.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <stdlib.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <functional>
#include <future>
#include <optional>
#include <string>

#include "modLocalSocket.h"

namespace orvane {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr size_t Longest = 64 * 1024;

Deadline In(std::chrono::milliseconds time) {
    return std::chrono::steady_clock::now() + time;
}

// Long enough that only a fault waits for it.
Deadline Later() {
    return In(1h);
}

// What must be over at once ends within this, or the test fails instead of hanging.
constexpr auto Watchdog = 30s;

template <typename Result>
Result Soon(std::function<Result()> work) {
    std::future<Result> result = std::async(std::launch::async, std::move(work));
    if (result.wait_for(Watchdog) != std::future_status::ready) {
        ADD_FAILURE() << "still waiting";
        std::abort();  // the call would hold the test's end too
    }
    return result.get();
}

class LocalSocketTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "orvane-socket-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder = pattern;
        strPath = (folder / "orvane.socket").string();
    }
    void TearDown() override { fs::remove_all(folder); }

    // A connection to `listener` and the listener's end of it.
    std::pair<clsSocket, clsSocket> Pair(clsLocalListener& listener) const {
        clsSocket caller = ConnectLocal(strPath, Later());
        clsSocket answerer = listener.Accept();
        EXPECT_TRUE(caller.open());
        EXPECT_TRUE(answerer.open());
        return {std::move(caller), std::move(answerer)};
    }

    fs::path folder;
    std::string strPath;
};

// What a program that died leaves: the socket's file, and no one listening at it.
void LeaveSocket(const std::string& strPath) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strcpy(address.sun_path, strPath.c_str());
    EXPECT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
    ::close(fd);
}

bool ClosedOnExec(int fd) {
    return (::fcntl(fd, F_GETFD) & FD_CLOEXEC) != 0;
}

TEST_F(LocalSocketTest, ALineGoesEachWay) {
    clsLocalListener listener;
    ASSERT_TRUE(listener.Listen(strPath));
    auto [caller, answerer] = Pair(listener);
    ASSERT_TRUE(WriteAll(caller.fd(), "/home/ann/queens%20card.crd\n", Later()));
    EXPECT_EQ(ReadLine(answerer.fd(), Longest, Later()), "/home/ann/queens%20card.crd");
    ASSERT_TRUE(WriteAll(answerer.fd(), "taken\n", Later()));
    EXPECT_EQ(ReadLine(caller.fd(), Longest, Later()), "taken");
    // None of the sockets goes to a program started from this one.
    for (const int fd : {listener.fd(), caller.fd(), answerer.fd()})
        EXPECT_TRUE(ClosedOnExec(fd));
}

// The running program reads what has come whenever its event loop says so, and the line may
// come in parts.
TEST_F(LocalSocketTest, ALineIsReadAsItArrives) {
    clsLocalListener listener;
    ASSERT_TRUE(listener.Listen(strPath));
    auto [caller, answerer] = Pair(listener);
    clsLineReader reader(Longest);
    EXPECT_EQ(reader.Read(answerer.fd()), clsLineReader::State::Waiting);
    ASSERT_TRUE(WriteAll(caller.fd(), "/tmp/a", Later()));
    EXPECT_EQ(reader.Read(answerer.fd()), clsLineReader::State::Waiting);
    ASSERT_TRUE(WriteAll(caller.fd(), "b.crd\nmore", Later()));
    EXPECT_EQ(reader.Read(answerer.fd()), clsLineReader::State::Done);
    EXPECT_EQ(reader.line(), "/tmp/ab.crd");
    // A caller that goes away before the end of its line is done with.
    auto [quitter, left] = Pair(listener);
    clsLineReader unfinished(Longest);
    ASSERT_TRUE(WriteAll(quitter.fd(), "/tmp/a", Later()));
    quitter.Close();
    EXPECT_EQ(unfinished.Read(left.fd()), clsLineReader::State::Refused);
}

// A line of up to 64 KiB is a name; anything longer is refused, and as soon as it is too long,
// not when (or if) it ends.
TEST_F(LocalSocketTest, ALineTooLongIsRefused) {
    clsLocalListener listener;
    ASSERT_TRUE(listener.Listen(strPath));
    const struct {
        size_t intLength;
        const char* strEnd;
        bool blnTaken;
    } cases[] = {
        {Longest, "\n", true},
        {Longest + 1, "\n", false},
        {Longest + 1, "", false},  // and the caller keeps the connection open
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.intLength) + (*c.strEnd ? " and an end" : ", no end"));
        auto [caller, answerer] = Pair(listener);
        ASSERT_TRUE(WriteAll(caller.fd(), std::string(c.intLength, 'a') + c.strEnd, Later()));
        clsLineReader reader(Longest);
        EXPECT_EQ(reader.Read(answerer.fd()),
                  c.blnTaken ? clsLineReader::State::Done : clsLineReader::State::Refused);
        EXPECT_EQ(reader.line().size(), c.blnTaken ? c.intLength : 0);
        const std::optional<std::string> line = Soon<std::optional<std::string>>([&] {
            auto [again, answer] = Pair(listener);
            WriteAll(again.fd(), std::string(c.intLength, 'a') + c.strEnd, Later());
            return ReadLine(answer.fd(), Longest, Later());
        });
        EXPECT_EQ(line.has_value(), c.blnTaken);
    }
}

// A running program that never answers: the caller gives up at its deadline.
TEST_F(LocalSocketTest, NoAnswerByTheDeadlineIsNoAnswer) {
    clsLocalListener listener;
    ASSERT_TRUE(listener.Listen(strPath));
    clsSocket caller = ConnectLocal(strPath, In(100ms));
    ASSERT_TRUE(caller.open());  // the system queues it for the listener
    ASSERT_TRUE(WriteAll(caller.fd(), "/tmp/a.crd\n", In(100ms)));
    EXPECT_EQ(ReadLine(caller.fd(), Longest, In(100ms)), std::nullopt);
    // A deadline already past still takes what is there.
    clsSocket answerer = listener.Accept();
    EXPECT_EQ(ReadLine(answerer.fd(), Longest, In(0ms)), "/tmp/a.crd");
}

// No program listens: the caller knows at once, whatever its deadline.
TEST_F(LocalSocketTest, NoListenerFailsAtOnce) {
    const struct {
        const char* what;
        std::function<std::string()> path;
    } cases[] = {
        {"no file", [&] { return strPath; }},
        {"a socket left by a program that died",
         [&] {
             LeaveSocket(strPath);
             return strPath;
         }},
        {"a name too long for a socket", [&] { return "/tmp/" + std::string(200, 'a'); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove(strPath);
        const std::string path = c.path();
        EXPECT_FALSE(Soon<bool>([&] { return ConnectLocal(path, Later()).open(); }));
    }
}

// The socket of a program that died is replaced; the file goes with the listener.
TEST_F(LocalSocketTest, TheListenerOwnsItsFile) {
    LeaveSocket(strPath);
    EXPECT_FALSE(ConnectLocal(strPath, Later()).open());
    clsLocalListener listener;
    ASSERT_TRUE(listener.Listen(strPath));
    EXPECT_TRUE(ConnectLocal(strPath, Later()).open());
    EXPECT_TRUE(listener.Accept().open());
    EXPECT_FALSE(listener.Accept().open());  // none waits now, and none is waited for
    EXPECT_TRUE(fs::exists(fs::symlink_status(strPath)));
    listener.Close();
    EXPECT_FALSE(fs::exists(fs::symlink_status(strPath)));
    EXPECT_FALSE(listener.Listen("/tmp/" + std::string(200, 'a')));  // never a shortened name
}

// Only this user may connect: the file lets no one else in, whatever the umask, and the
// listener refuses a caller whose user it does not know or is another.
TEST_F(LocalSocketTest, OnlyTheSameUserIsAnswered) {
    const mode_t old = ::umask(0);
    clsLocalListener listener;
    const bool blnListening = listener.Listen(strPath);
    ::umask(old);
    ASSERT_TRUE(blnListening);
    struct stat info {};
    ASSERT_EQ(::stat(strPath.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    // A caller of this user is answered.
    clsSocket caller = ConnectLocal(strPath, Later());
    ASSERT_TRUE(caller.open());
    EXPECT_TRUE(listener.Accept().open());

    const struct {
        std::optional<uid_t> caller;
        uid_t self;
        bool blnSame;
    } cases[] = {
        {1000, 1000, true},       {0, 0, true},        {0, 1000, false},
        {1000, 0, false},         {1001, 1000, false}, {std::nullopt, 1000, false},
        {std::nullopt, 0, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SameUser(c.caller, c.self), c.blnSame)
            << (c.caller ? std::to_string(*c.caller) : "unknown") << " calls " << c.self;
    }
}

// Run by root, the test can be another user: a caller that the file lets in is still refused
// by its credentials.
TEST_F(LocalSocketTest, AnotherUserIsRefused) {
    if (::geteuid() != 0) GTEST_SKIP() << "only root can call as another user";
    clsLocalListener listener;
    ASSERT_TRUE(listener.Listen(strPath));
    ASSERT_EQ(::chmod(folder.c_str(), 0711), 0);
    ASSERT_EQ(::chmod(strPath.c_str(), 0666), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // nobody calls, and waits for an answer, which does not come: 0 when it was heard
        // and sent away.
        if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(2);
        const clsSocket caller = ConnectLocal(strPath, In(Watchdog));
        if (!caller.open()) ::_exit(3);
        WriteAll(caller.fd(), "/tmp/a.crd\n", In(Watchdog));
        ::_exit(ReadLine(caller.fd(), Longest, In(Watchdog)) ? 4 : 0);
    }
    pollfd waiting{listener.fd(), POLLIN, 0};
    EXPECT_EQ(::poll(&waiting, 1, static_cast<int>(Watchdog / 1ms)), 1);
    EXPECT_FALSE(listener.Accept().open());
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    // The same listener still answers this user.
    clsSocket caller = ConnectLocal(strPath, Later());
    EXPECT_TRUE(listener.Accept().open());
}

// A caller that went away is told so, and the program writing to it does not end on SIGPIPE.
TEST_F(LocalSocketTest, WritingToAClosedConnectionFails) {
    clsLocalListener listener;
    ASSERT_TRUE(listener.Listen(strPath));
    auto [caller, answerer] = Pair(listener);
    caller.Close();
    EXPECT_FALSE(WriteAll(answerer.fd(), "taken\n", Later()));
}

}  // namespace
}  // namespace orvane
