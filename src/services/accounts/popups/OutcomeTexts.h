#pragma once

#include <optional>

#include "core/model/LocalizationKeys.h"
#include "services/accounts/AuthorizationsPopupCalls.h"

namespace lumarix {

/// How an account operation is told when it went through, and when it failed.
struct OutcomeTexts {
    AuthorizationsPopupCalls callType;
    std::optional<LocalizationKeys> success;
    LocalizationKeys error;
};

const OutcomeTexts& OutcomeTextsOf(AuthorizationsPopupCalls callType);

}  // namespace lumarix
