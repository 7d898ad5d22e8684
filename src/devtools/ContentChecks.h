#pragma once

#include <vector>

#include "core/model/TaskInfo.h"

/// Checks for developers. Each problem is logged as an error.
namespace lumarix::ContentChecks {

/// Looks for a title that stands twice in one of these cached levels.
void TestTaskInfosForDuplicates(const std::vector<TaskInfo>& taskInfos, LocalizationType localizationType);

/// Logs the free space in megabytes.
void Test();

}  // namespace lumarix::ContentChecks
