#pragma once

#include <optional>
#include <string>

#include "core/model/Task.h"
#include "core/model/TaskInfo.h"

/// Reads level files, and notes where the last one lay so that its pictures and sounds are sought there too.
namespace lumarix::LevelFiles {

/// A downloaded file wins over a built-in one, so that a built-in level can be corrected from afar.
std::optional<Task> GetTaskByTaskInfo(const TaskInfo& taskInfo);
std::optional<Task> GetTaskFromExtraByTaskInfoWithLanguage(const TaskInfo& taskInfo, LocalizationType localizationType);
std::optional<std::string> GetTaskFileTextFromResorcesFolder(const TaskInfo& taskInfo);

}  // namespace lumarix::LevelFiles
