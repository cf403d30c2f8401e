// Termination signals (SIGTERM from the desktop or a task manager, SIGINT, SIGHUP) turned into
// a call on the user-interface thread, so that the calculator takes its ordinary shut-down
// path and writes its state file instead of dying on the spot.
#pragma once

#include <functional>

class QObject;

namespace orvane {

// Calls `handler` on the event loop of `context`'s thread after any of the signals. Returns
// false when the signals could not be caught (the defaults then stay).
bool CatchTerminationSignals(QObject* context, std::function<void()> handler);

}  // namespace orvane
