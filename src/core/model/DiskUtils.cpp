/*
 * Reports free storage in megabytes, turning a failure into a logged error and -1.
 */
#include "core/model/DiskUtils.h"

#include "core/model/Saturating.h"
#include "engine/Log.h"
#include "platform/Device.h"

namespace lumarix::DiskUtils {

int CheckAvailableSpace() {
    try {
        // Part of a megabyte is dropped: 2,500,000 free bytes count as 2.
        return SaturatingAdd(0, Device::Instance->FreeBytes() / MEGABYTE);
    } catch (const std::exception& error) {
        Log::Error("DiskUtils.GetAvailableSpaceAndroid failed: {0}", error.what());
        return -1;
    }
}

}  // namespace lumarix::DiskUtils
