// A file opened while the calculator already runs: the second copy cannot run on the same
// state file, so it hands the file to the first one over a local socket and ends. The socket
// lives in the user's runtime folder, named after the state file as the lock is, and only the
// same user may connect to it.
//
//     clsHandOver handOver;
//     handOver.Listen(strState, [&](const QString& strFile) { window.LoadFile(strFile); });
//     ...
//     clsHandOver::Send(strState, strFile);  // in the second copy: true when it was taken
#pragma once

#include <QObject>
#include <QSocketNotifier>
#include <functional>
#include <memory>

#include "modLocalSocket.h"

namespace orvane {

class clsHandOver : public QObject {
    Q_OBJECT

  public:
    using Receiver = std::function<void(const QString& strFile)>;

    explicit clsHandOver(QObject* parent = nullptr);

    // Takes files from later copies on this state file and gives each to `receive`. Call it
    // only while holding the state file's lock: a socket left by a copy that died is removed.
    bool Listen(const QString& strStateFile, Receiver receive);

    // Hands the file (made absolute) to the copy running on the state file. True when that
    // copy answered that it took it, within `intTimeout` ms.
    static bool Send(const QString& strStateFile, const QString& strFile, int intTimeout = 5000);

    // The socket's full name for a state file.
    static QString SocketFor(const QString& strStateFile);

  private:
    void Accept();
    void Answer(clsSocket caller);

    clsLocalListener listener;
    std::unique_ptr<QSocketNotifier> watcher;  // goes before the socket it watches
    Receiver receiver;
};

}  // namespace orvane
