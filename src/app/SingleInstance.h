#pragma once

#include <QLocalServer>
#include <QLockFile>
#include <filesystem>
#include <functional>

namespace lumarix {

/// Keeps a second game off a data folder that is in use, and carries that launch's link over to the first.
class SingleInstance {
public:
    explicit SingleInstance(const std::filesystem::path& dataFolder);

    bool IsFirst() const { return lock.isLocked(); }
    /// For the first launch. A later launch without a link brings an empty one.
    void Listen(std::function<void(const std::string&)> onLink);
    /// For a later launch: tells whether the running game took the link.
    bool HandOver(const std::string& link) const;

private:
    QLockFile lock;
    const QString socketName;
    QLocalServer server;
};

}  // namespace lumarix
