#pragma once

#include <string>

#include "engine/Singleton.h"

namespace lumarix {

/// What the crash-reporting service adds to the failures that the log reports to it.
class CrashReporting : public Singleton<CrashReporting> {
public:
    std::string userId;
    bool reportUncaughtExceptionsAsFatal = false;
};

}  // namespace lumarix
