#include "platform/clsHandOver.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <string>

namespace orvane {

namespace {

// One line each way: the file's name as the system spells it, percent-encoded so that no
// byte of it can end the line, then the answer.
constexpr char Taken[] = "taken";
// A name is at most a path; anything longer is not from a copy of this program.
constexpr size_t LongestLine = 64 * 1024;

// A later copy's connection, until its whole line has come.
struct Call {
    explicit Call(clsSocket caller) : socket(std::move(caller)) {}
    clsSocket socket;
    clsLineReader reader{LongestLine};
};

}  // namespace

clsHandOver::clsHandOver(QObject* parent) : QObject(parent) {}

QString clsHandOver::SocketFor(const QString& strStateFile) {
    QString strFolder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (strFolder.isEmpty()) strFolder = QDir::tempPath();
    const QByteArray path = QFile::encodeName(QFileInfo(strStateFile).absoluteFilePath());
    const QByteArray hash = QCryptographicHash::hash(path, QCryptographicHash::Sha1).toHex();
    return strFolder + QStringLiteral("/orvane-") + QString::fromLatin1(hash.left(16)) +
           QStringLiteral(".socket");
}

bool clsHandOver::Listen(const QString& strStateFile, Receiver receive) {
    receiver = std::move(receive);
    watcher.reset();
    // The lock is ours: a socket there is a dead copy's, and Listen removes it.
    if (!listener.Listen(QFile::encodeName(SocketFor(strStateFile)).toStdString())) return false;
    watcher = std::make_unique<QSocketNotifier>(listener.fd(), QSocketNotifier::Read);
    connect(watcher.get(), &QSocketNotifier::activated, this, &clsHandOver::Accept);
    return true;
}

void clsHandOver::Accept() {
    for (clsSocket caller = listener.Accept(); caller.open(); caller = listener.Accept())
        Answer(std::move(caller));
}

void clsHandOver::Answer(clsSocket caller) {
    // The line is read as it arrives, in as many parts as it comes in.
    const auto call = std::make_shared<Call>(std::move(caller));
    auto* notifier = new QSocketNotifier(call->socket.fd(), QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, [this, notifier, call] {
        const clsLineReader::State state = call->reader.Read(call->socket.fd());
        if (state == clsLineReader::State::Waiting) return;
        notifier->setEnabled(false);
        notifier->deleteLater();
        if (state == clsLineReader::State::Done) {
            // Only what fits at once: the window never waits on a caller.
            WriteAll(call->socket.fd(), std::string(Taken) + '\n',
                     std::chrono::steady_clock::now());
        }
        call->socket.Close();
        if (state != clsLineReader::State::Done) return;
        // Loaded once the sender has its answer: a load may wait on a message box.
        const QString strFile = QFile::decodeName(
            QByteArray::fromPercentEncoding(QByteArray::fromStdString(call->reader.line())));
        QTimer::singleShot(0, this, [this, strFile] {
            if (receiver) receiver(strFile);
        });
    });
}

bool clsHandOver::Send(const QString& strStateFile, const QString& strFile, int intTimeout) {
    const Deadline deadline =
        std::chrono::steady_clock::now() + std::chrono::milliseconds(std::max(intTimeout, 0));
    const clsSocket socket =
        ConnectLocal(QFile::encodeName(SocketFor(strStateFile)).toStdString(), deadline);
    if (!socket.open()) return false;
    const QByteArray line =
        QFile::encodeName(QFileInfo(strFile).absoluteFilePath()).toPercentEncoding() + '\n';
    if (!WriteAll(socket.fd(), line.toStdString(), deadline)) return false;
    return ReadLine(socket.fd(), LongestLine, deadline) == Taken;
}

}  // namespace orvane
