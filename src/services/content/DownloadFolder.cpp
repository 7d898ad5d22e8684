/*
 * Creates download folders and reports failure as false plus a log entry; an existing folder
 * succeeds before free space is looked at.
 */
#include "services/content/DownloadFolder.h"

#include "core/model/DiskUtils.h"
#include "engine/Log.h"

namespace lumarix {
namespace {

constexpr int kLeastFreeMegabytes = 30;

bool Refuse(const std::string& reason) {
    Log::Warning("{0}", reason);
    Log::Reported(reason);
    return false;
}

}  // namespace

bool CreateDirectory(const std::filesystem::path& path) {
    std::error_code error;
    if (std::filesystem::is_directory(path, error)) return true;

    const int freeMegabytes = DiskUtils::CheckAvailableSpace();
    // A negative reading counts as unknown and lets creation go ahead; 29 is refused, 30 passes.
    const bool isMeasured = freeMegabytes >= 0;
    if (isMeasured && freeMegabytes < kLeastFreeMegabytes) return Refuse("Disk space on phone lower than 30mb");

    std::filesystem::create_directories(path, error);
    // The error decides because create_directories also returns false for a folder that already
    // exists.
    return !error ||
           Refuse(fmt::format("Can't create folder. Directory path: {0} {1}", path.string(), error.message()));
}

bool Exists(const std::filesystem::path& path) {
    std::error_code unreadable;
    return std::filesystem::exists(path, unreadable);
}

}  // namespace lumarix
