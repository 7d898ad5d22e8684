/*
 * Runs the linked tests in UTC, inside one application object created without a display.
 */
#include <gmock/gmock.h>

#include "app/Application.h"

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    qputenv("TZ", "UTC");
    const lumarix::Application application(argc, argv, lumarix::Application::Display::None);
    return RUN_ALL_TESTS();
}
