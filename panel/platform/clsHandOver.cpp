#include "platform/clsHandOver.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QTimer>

namespace orvane {

namespace {

// One line each way: the file's name as the system spells it, percent-encoded so that no
// byte of it can end the line, then the answer.
constexpr char Taken[] = "taken\n";
// A name is at most a path; anything longer is not from a copy of this program.
constexpr qint64 LongestLine = 64 * 1024;

}  // namespace

clsHandOver::clsHandOver(QObject* parent) : QObject(parent) {
    connect(&server, &QLocalServer::newConnection, this, &clsHandOver::Accept);
}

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
    const QString strSocket = SocketFor(strStateFile);
    QLocalServer::removeServer(strSocket);  // the lock is ours: a socket there is a dead copy's
    server.setSocketOptions(QLocalServer::UserAccessOption);
    return server.listen(strSocket);
}

void clsHandOver::Accept() {
    while (QLocalSocket* socket = server.nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, socket, [this, socket] {
            if (!socket->canReadLine()) {
                if (socket->bytesAvailable() > LongestLine) socket->abort();
                return;
            }
            const QByteArray line = socket->readLine(LongestLine).chopped(1);
            socket->write(Taken);
            socket->flush();
            socket->disconnectFromServer();
            // Loaded once the sender has its answer: a load may wait on a message box.
            const QString strFile = QFile::decodeName(QByteArray::fromPercentEncoding(line));
            QTimer::singleShot(0, this, [this, strFile] {
                if (receiver) receiver(strFile);
            });
        });
    }
}

bool clsHandOver::Send(const QString& strStateFile, const QString& strFile, int intTimeout) {
    QLocalSocket socket;
    socket.connectToServer(SocketFor(strStateFile));
    if (!socket.waitForConnected(intTimeout)) return false;
    socket.write(QFile::encodeName(QFileInfo(strFile).absoluteFilePath()).toPercentEncoding() +
                 '\n');
    if (!socket.waitForBytesWritten(intTimeout)) return false;
    while (!socket.canReadLine()) {
        if (!socket.waitForReadyRead(intTimeout)) return false;
    }
    return socket.readLine() == Taken;
}

}  // namespace orvane
