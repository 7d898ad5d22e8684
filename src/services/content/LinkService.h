#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/Routine.h"

namespace lumarix {

struct PresignedUrlFileInfo {
    std::string file;  ///< The object key that was asked for.
    std::string url;
    std::string filename;
    int64_t size = 0;
    std::string contentType;
    std::string error;  ///< Why this file got no link.
};

struct PresignedUrlResponse : PresignedUrlFileInfo {
    int expiresIn = 0;
};

struct PresignedUrlBatchResponse {
    std::vector<PresignedUrlFileInfo> files;
    int expiresIn = 0;
};

/// The service that gives a signed-in player short-lived links into the object store. A failure is logged.
namespace LinkService {

inline constexpr size_t kMostFilesInABatch = 20;

RoutineOf<std::optional<PresignedUrlBatchResponse>> GetPresignedURLsBatch(std::string r2Folder,
                                                                          std::vector<std::string> fileNames);
RoutineOf<std::optional<PresignedUrlResponse>> GetPresignedURL(std::string r2Folder, std::string fileName);

}  // namespace LinkService
}  // namespace lumarix
