#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/Event.h"
#include "engine/Singleton.h"

namespace lumarix {

struct DeviceFacts {
    std::string uniqueId;
    std::string advertisingId;
    /// A secret of this install, which proves to the cloud that a later request comes from the same one.
    std::string installKey;
    /// Language and region, as in "en-US".
    std::string culture;
    std::string model;
    std::string operatingSystem;
    /// "Handheld" or "Desktop".
    std::string type;
    std::string appVersion;
    /// The app's persistent data folder.
    std::filesystem::path dataFolder;
    /// The link the app was launched with, if any.
    std::string launchUrl;
};

/// The phone or computer that the game runs on.
class Device : public Singleton<Device> {
public:
    explicit Device(DeviceFacts facts) : facts(std::move(facts)) {}
    virtual ~Device() = default;

    /// Of the data folder's disk. Throws when it cannot be measured.
    virtual int64_t FreeBytes() const = 0;

    struct Pixels {
        int width = 0;
        int height = 0;
    };
    virtual Pixels ScreenSize() const = 0;

    /// Opens a web, mail or store link in the app that the player has for it.
    virtual void OpenUrl(const std::string& url) = 0;
    virtual void OpenNotificationSettings() = 0;
    /// Asks the store to show its review prompt, which it may or may not do. The error is empty unless it failed.
    virtual void RequestStoreReview(std::function<void(const std::string& error)> onComplete) = 0;

    const DeviceFacts facts;

    Event<const std::string&> LinkReceived;
    /// True when the app is paused, false when it is resumed.
    Event<bool> PauseChanged;
    Event<> Quitting;
};

}  // namespace lumarix
