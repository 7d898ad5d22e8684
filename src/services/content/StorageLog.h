#pragma once

#include "engine/Log.h"
#include "platform/CloudStorage.h"

namespace lumarix {

/// Logs how a storage request ended: with `info`, or with its error.
inline void DisplayStorageTaskCompleteInfo(std::string_view info, const StorageReference& storageRef,
                                           const CloudResult& result) {
    if (result)
        Log::Info("{0} {1}", storageRef.ToString(), info);
    else
        Log::Error("{0} {1}", storageRef.ToString(), result.error);
}

}  // namespace lumarix
