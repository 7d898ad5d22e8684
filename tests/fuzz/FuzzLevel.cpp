// A level file, as downloaded.
#include "FuzzInput.h"
#include "core/model/Task.h"

using namespace lumarix;

LUMARIX_FUZZ({
    const Task task = Task::FromJson(text);
    if (task.FindDefect().empty()) task.Type();
})
