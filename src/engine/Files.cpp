/*
 * Reads files whole and writes them through QSaveFile, whose temporary file takes the target's
 * place on commit.
 */
#include "engine/Files.h"

#include <QFile>
#include <QSaveFile>

namespace lumarix {

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    return file.readAll().toStdString();
}

bool WriteFile(const std::filesystem::path& path, std::string_view bytes, FileAccess access) {
    QSaveFile file(QString::fromStdString(path.string()));
    if (!file.open(QIODevice::WriteOnly)) return false;
    // Narrowed before the first byte goes in.
    if (access == FileAccess::OwnerOnly && !file.setPermissions(QFile::ReadOwner | QFile::WriteOwner)) return false;
    const auto size = static_cast<qint64>(bytes.size());
    // After a short write commit is skipped, so the old file stays.
    return file.write(bytes.data(), size) == size && file.commit();
}

}  // namespace lumarix
