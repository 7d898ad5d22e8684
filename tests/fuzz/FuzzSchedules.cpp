// The schedules and schemes of the remote configuration. The first byte chooses the reader.
#include "FuzzInput.h"
#include "core/model/AdScheme.h"
#include "core/model/CalendarEventsInfo.h"
#include "core/model/CategoriesListInfo.h"
#include "core/model/LevelsScheme.h"
#include "core/model/ScheduleDate.h"
#include "core/model/TasksDifficultyMapping.h"

using namespace lumarix;

// The body is pasted into the fuzz function, so this return ends the whole run for an input
// without a first byte.
LUMARIX_FUZZ({
    if (text.empty()) return 0;
    const std::string_view rest = std::string_view(text).substr(1);
    switch (text[0] % 6) {
        case 0:
            CalendarEventsInfo::FromJson(rest);
            break;
        case 1:
            CategoriesListInfo::FromJson(rest);
            break;
        case 2:
            TasksDifficultyMapping::FromJson(rest);
            break;
        case 3:
            LevelsScheme::FromJson(rest);
            break;
        case 4:
            AdScheme::FromJson(rest);
            break;
        // Takes remainder 5, and where char is signed also the negative ones: byte 0xFF is -1
        // there and lands here, not in a numbered case.
        default:
            ParseScheduleDate(std::string(rest));
            break;
    }
})
