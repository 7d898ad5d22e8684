#pragma once

#include "platform/Device.h"

namespace lumarix {

/// A Linux computer in the place of a phone.
class DesktopDevice final : public Device {
public:
    /// Fills in the facts that are left empty. Unattended, it opens nothing and only notes what it would have.
    DesktopDevice(DeviceFacts known, bool isAttended);

    int64_t FreeBytes() const override;
    Pixels ScreenSize() const override;
    void OpenUrl(const std::string& url) override;
    void OpenNotificationSettings() override;
    void RequestStoreReview(std::function<void(const std::string&)> onComplete) override;

    /// Replaces the measurement; a negative amount makes it fail.
    std::optional<int64_t> simulatedFreeBytes;
    std::string simulatedReviewError;

private:
    const bool isAttended;
};

}  // namespace lumarix
