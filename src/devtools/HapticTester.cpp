/*
 * Derives each button's handler name from its pattern, so Warning becomes `PlayWarningHaptic`, and
 * gives the handler its own copy of the pattern.
 */
#include "devtools/HapticTester.h"

#include <fmt/core.h>

#include "platform/Haptics.h"

namespace lumarix {

HapticTester::HapticTester(Node& parent) : Component("HapticTester", parent) {
    for (const std::string_view name : MemberNames(HapticPattern{})) {
        const HapticPattern pattern = ParseEnum<HapticPattern>(name).value();
        Handle(fmt::format("Play{0}Haptic", name), [pattern] { Haptics::Instance->Play(pattern); });
    }
}

}  // namespace lumarix
