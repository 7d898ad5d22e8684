/*
 * Supplies a phone's facts and services on a desktop. Before the base class is built, Completed
 * fills in the facts, with ids that are kept in files so that they survive a restart. Links and
 * store reviews are noted in the outbox, and only an attended device really opens a link.
 * Simulated values can take the place of the free space and of the review's outcome.
 */
#include "platform/desktop/DesktopDevice.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QLocale>
#include <QUuid>

#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Strings.h"
#include "engine/scene/Stage.h"
#include "platform/Outbox.h"
#include "platform/Settings.h"

namespace lumarix {
namespace {

// Not drawn from the engine's chance: two devices played with one seed are still two devices.
std::string IdFrom(const std::filesystem::path& file, FileAccess access = FileAccess::Usual) {
    // An empty or blank file counts as missing and gets a new id.
    if (std::string id = Trim(ReadFile(file).value_or("")); !id.empty()) return id;
    std::string id = QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString();
    // Going on without the file would give the device a different id at each start, so this is
    // fatal.
    if (!WriteFile(file, id, access)) throw std::runtime_error("Cannot write " + file.string());
    return id;
}

std::string IdFrom(std::string_view setting, const std::filesystem::path& file) {
    // An id from the settings wins and is not written to the file, so removing the setting brings
    // the stored id back.
    if (std::string id = Settings::Text(setting); !id.empty()) return id;
    return IdFrom(file);
}

DeviceFacts Completed(DeviceFacts facts) {
    // The data folder must already be known, since the ids are read from it.
    facts.uniqueId = IdFrom("device.id", facts.dataFolder / "device-id");
    facts.advertisingId = IdFrom("device.advertisingId", facts.dataFolder / "advertising-id");
    // Unlike the two ids, the key cannot be set from the settings, and its file is created for the
    // owner alone.
    facts.installKey = IdFrom(facts.dataFolder / "install-key", FileAccess::OwnerOnly);
    // A culture that was passed in is kept. Otherwise the system's "en_US" becomes "en-US".
    if (facts.culture.empty()) facts.culture = Replace(QLocale::system().name().toStdString(), "_", "-");
    facts.model = "PC " + QSysInfo::currentCpuArchitecture().toStdString();
    facts.operatingSystem = QSysInfo::prettyProductName().toStdString();
    facts.type = "Desktop";
    facts.appVersion = QCoreApplication::applicationVersion().toStdString();
    return facts;
}

}  // namespace

DesktopDevice::DesktopDevice(DeviceFacts known, bool isAttended)
    : Device(Completed(std::move(known))), isAttended(isAttended) {}

int64_t DesktopDevice::FreeBytes() const {
    // Counts the space open to an ordinary user, which can be less than what is free, and throws
    // if the folder cannot be examined.
    if (!simulatedFreeBytes) return static_cast<int64_t>(std::filesystem::space(facts.dataFolder).available);
    if (*simulatedFreeBytes < 0) throw std::runtime_error("the disk does not answer");
    return *simulatedFreeBytes;
}

Device::Pixels DesktopDevice::ScreenSize() const {
    // The size of the game's window, not of the monitor, in physical pixels: 400 by 800 at a ratio
    // of 2 gives 800 by 1600.
    const QSize size = Stage::Instance->size() * Stage::Instance->devicePixelRatio();
    return {size.width(), size.height()};
}

void DesktopDevice::OpenUrl(const std::string& url) {
    // Some links come from the remote configuration, and must not start programs or open local files.
    const QUrl link(QString::fromStdString(url));
    // QUrl gives the scheme in lower case, so "HTTPS:" passes too. A link without a scheme has an
    // empty one and is refused.
    if (!QStringList{"https", "http", "mailto", "market"}.contains(link.scheme()))
        return Log::Warning("Refused to open a link of the scheme '{0}'", link.scheme().toStdString());
    // Noted whether or not it is opened, so an unattended run leaves the same record.
    Outbox::Note("url", url);
    if (isAttended) QDesktopServices::openUrl(link);
}

// A desktop has neither a notification page for each app nor a store.
void DesktopDevice::OpenNotificationSettings() {
    Log::Warning("Open settings not supported on this device");
    Outbox::Note("url", "system:notification-settings");
}

void DesktopDevice::RequestStoreReview(std::function<void(const std::string&)> onComplete) {
    if (simulatedReviewError.empty()) Outbox::Note("url", "system:store-review");
    // Called before this method returns, so the caller must be ready for the answer by then. An
    // empty text means success.
    onComplete(simulatedReviewError);
}

}  // namespace lumarix
