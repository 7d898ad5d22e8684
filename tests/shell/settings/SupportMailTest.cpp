/*
 * Checks the mailto link that a mail template and the facts of a device give together.
 */
#include <gtest/gtest.h>

#include "platform/Device.h"
#include "shell/settings/SupportMail.h"

namespace lumarix {
namespace {

TEST(SupportMail, FillsThePlaceholdersAndEscapesEverything) {
    DeviceFacts device;
    device.appVersion = "1.2";
    device.model = "A&B";
    device.operatingSystem = "OS 7";
    const SupportMail mail{"help@example.org", "Need help",
                           "_versionNumber_\n_deviceModel_\n_operatingSystem_\n• _country_"};

    // Inserted values are escaped too, so the & in the model cannot start a new field of the link.
    // The bullet leaves no trace in the body.
    EXPECT_EQ(mail.ToLink(device, "a+b/="),
              "mailto:help@example.org?subject=Need%20help&body=1.2%0AA%26B%0AOS%207%0Aa%2Bb%2F%3D");
}

}  // namespace
}  // namespace lumarix
