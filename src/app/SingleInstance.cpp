/*
 * Decides by a lock file in the data folder which launch is first, and passes links between
 * launches over a local socket. The first launch listens; a later one connects, writes a single
 * line and leaves. Both work out the socket's name from the folder alone, so they need no other
 * contact.
 */
#include "app/SingleInstance.h"

#include <QCryptographicHash>
#include <QLocalSocket>
#include <QThread>

namespace lumarix {
namespace {

namespace fs = std::filesystem;

constexpr int kMaxLinkBytes = 8192;
constexpr int kWaitMilliseconds = 100;
// A refused connection costs one pause, so 50 attempts last about 5 seconds, or about 10 when
// connecting also uses up its wait.
constexpr int kAttempts = 50;

QString LockPathIn(const fs::path& folder) {
    // The folder must exist before the lock file is created in it, and before SocketNameFor, whose
    // canonical() throws on a missing path.
    fs::create_directories(folder);
    return QString::fromStdString(folder / "lock");
}

// A digest, since the path of a socket must be short.
QString SocketNameFor(const fs::path& folder) {
    const QByteArray digest = QCryptographicHash::hash(fs::canonical(folder).c_str(), QCryptographicHash::Sha1);
    return "lumarix-" + QString::fromLatin1(digest.toHex());
}

}  // namespace

SingleInstance::SingleInstance(const fs::path& dataFolder)
    : lock(LockPathIn(dataFolder)), socketName(SocketNameFor(dataFolder)) {
    lock.setStaleLockTime(0);  // stale only when its process is gone
    // LockFailedError means that another process holds the lock, which is the normal case of a
    // later launch and leaves IsFirst() false.
    if (!lock.tryLock() && lock.error() != QLockFile::LockFailedError)
        throw std::runtime_error("Cannot write to " + dataFolder.string());
}

void SingleInstance::Listen(std::function<void(const std::string&)> onLink) {
    // A crashed run can leave its socket file behind, and listen() would then fail.
    QLocalServer::removeServer(socketName);
    server.setSocketOptions(QLocalServer::UserAccessOption);
    server.listen(socketName);
    QObject::connect(&server, &QLocalServer::newConnection, [this, onLink = std::move(onLink)] {
        QLocalSocket* const socket = server.nextPendingConnection();
        socket->setReadBufferSize(kMaxLinkBytes);
        QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        QObject::connect(socket, &QLocalSocket::readyRead, [socket, onLink] {
            // A link may arrive in pieces, so nothing is read until its newline is there. An empty
            // link is still a line and reaches the callback.
            if (socket->canReadLine()) onLink(socket->readLine().trimmed().toStdString());
        });
    });
}

bool SingleInstance::HandOver(const std::string& link) const {
    // The first launch may hold the lock a moment before it listens.
    for (int attempt = 0; attempt < kAttempts; ++attempt, QThread::msleep(kWaitMilliseconds)) {
        QLocalSocket socket;
        socket.connectToServer(socketName);
        if (!socket.waitForConnected(kWaitMilliseconds)) continue;
        socket.write(QByteArray::fromStdString(link + '\n'));
        return socket.waitForBytesWritten();
    }
    return false;
}

}  // namespace lumarix
