/*
 * Plays a haptic pattern through the platform's `Vibrate`, provided that `isOn` is set.
 */
#pragma once

#include "engine/EnumNames.h"
#include "engine/Singleton.h"

namespace lumarix {

enum class HapticPattern { Default, Failure, Medium, Heavy, Light, Selection, Success, Vibrate, Warning };

inline std::span<const std::string_view> MemberNames(HapticPattern) {
    // The names follow the order of the enumerators, so value 1 is "Failure"; static, because the
    // returned span only points at them.
    static constexpr std::string_view kNames[] = {"Default",   "Failure", "Medium",  "Heavy",  "Light",
                                                  "Selection", "Success", "Vibrate", "Warning"};
    return kNames;
}

class Haptics : public Singleton<Haptics> {
public:
    virtual ~Haptics() = default;

    void Play(HapticPattern pattern) {
        if (isOn) Vibrate(pattern);
    }

    bool isOn = true;

private:
    virtual void Vibrate(HapticPattern pattern) = 0;
};

}  // namespace lumarix
