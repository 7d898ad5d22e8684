#pragma once

#include "engine/Routine.h"
#include "engine/Singleton.h"

namespace lumarix {

/// Keeps the device's content folder in step with the remote content map.
class CloudflarePlugin : public Singleton<CloudflarePlugin> {
public:
    /// Downloads what the map names and the folder lacks. `onComplete` runs whatever happened.
    void DownloadRemoteContentFiles(bool showProgress, Action onComplete);
    /// Deletes what the map no longer names.
    void DeleteOldContent() const;
    void DeleteAllContent() const;

private:
    RoutineHandle syncHandle{Segment::Slow, Overlap::Queue};
};

}  // namespace lumarix
