#pragma once

#include <array>
#include <span>
#include <string_view>

namespace lumarix {

/// An interface language. Its member name is the code in task names, in the player record and in the translations.
enum class LocalizationType { None, EN, UK, RU, PL, DE, ES, FR, PT, CS, JA, IT, TR, ID, SV, DA, EL, SK, HU, RO, PB };

inline std::span<const std::string_view> MemberNames(LocalizationType) {
    static constexpr std::string_view kNames[] = {"None", "EN", "UK", "RU", "PL", "DE", "ES", "FR", "PT", "CS", "JA",
                                                  "IT",   "TR", "ID", "SV", "DA", "EL", "SK", "HU", "RO", "PB"};
    return kNames;
}

/// Every language in value order, without `None`.
inline constexpr auto kAllLanguages = [] {
    std::array<LocalizationType, static_cast<int>(LocalizationType::PB)> languages{};
    int value = 0;
    for (LocalizationType& language : languages) language = static_cast<LocalizationType>(++value);
    return languages;
}();

}  // namespace lumarix
