#pragma once

#include "engine/Routine.h"
#include "engine/Singleton.h"
#include "play/reports/ProblemReport.h"

namespace lumarix {

/// Posts problem reports, one at a time and in order. One that fails is logged and lost.
class OrvellUserReportPlugin : public Singleton<OrvellUserReportPlugin> {
public:
    void SubmitUserReport(const ProblemReport& report);

private:
    RoutineHandle sendHandle{Segment::Slow, Overlap::Queue};
};

}  // namespace lumarix
