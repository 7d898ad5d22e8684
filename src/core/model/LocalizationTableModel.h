#pragma once

#include <string>
#include <string_view>

#include "core/model/LocalizationKeys.h"
#include "core/model/LocalizationType.h"
#include "core/model/OrderedMap.h"

namespace lumarix {

/// One text in every language it has been written in.
struct Translation {
    OrderedMap<std::string, std::string> Values;  ///< By the name of a `LocalizationType`.
};

/// The translation table.
struct LocalizationTableModel {
    /// Throws when the text is no table.
    static LocalizationTableModel FromJson(std::string_view text);

    /// The text in that language, else in English, else empty. What is missing is logged.
    std::string Translate(LocalizationKeys key, LocalizationType language) const;

    OrderedMap<std::string, Translation> Translations;  ///< By the name of a `LocalizationKeys` member.
};

}  // namespace lumarix
