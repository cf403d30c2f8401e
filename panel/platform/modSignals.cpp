/*
 * Routes termination signals through a socket pair: the handler only writes a byte, and a notifier
 * on the other end calls the given function on the event loop.
 */
#include "platform/modSignals.h"

#include <sys/socket.h>
#include <unistd.h>
#include <QObject>
#include <QSocketNotifier>
#include <csignal>

namespace orvane {

namespace {

// A signal handler may only write to a descriptor; the notifier reads it on the event loop.
int gSignalPipe[2] = {-1, -1};

void OnSignal(int) {
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(gSignalPipe[0], &byte, 1);
}

}  // namespace

bool CatchTerminationSignals(QObject* context, std::function<void()> handler) {
    // The pair is made once; later calls reuse it.
    if (gSignalPipe[0] < 0 &&
        ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, gSignalPipe) != 0) {
        return false;
    }
    auto* notifier = new QSocketNotifier(gSignalPipe[1], QSocketNotifier::Read, context);
    QObject::connect(
        notifier, &QSocketNotifier::activated, context, [handler = std::move(handler)] {
            char bytes[16];
            // Up to 16 bytes are read at once, so signals that arrive together give one call.
            [[maybe_unused]] const ssize_t read = ::read(gSignalPipe[1], bytes, sizeof bytes);
            handler();
        });
    struct sigaction action {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    // SA_RESTART lets system calls interrupted by the signal resume.
    action.sa_flags = SA_RESTART;
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) {
        if (::sigaction(signal, &action, nullptr) != 0) return false;
    }
    return true;
}

}  // namespace orvane
