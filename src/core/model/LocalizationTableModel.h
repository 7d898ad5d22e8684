#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/model/LocalizationKeys.h"
#include "core/model/LocalizationType.h"
#include "core/model/OrderedMap.h"

namespace lumarix {

/// One text in every language it has been written in.
struct Translation {
    /// By the name of a `LocalizationType`, in the table's order. A score of languages is looked through faster than
    /// a map is built for them, and the table has a thousand texts.
    std::vector<std::pair<std::string, std::string>> Values;

    const std::string* Find(std::string_view language) const;
};

/// The translation table.
struct LocalizationTableModel {
    /// Throws when the text is no table. Read straight into the table, which is half the time of a document first.
    static LocalizationTableModel FromJson(std::string_view text);

    /// The text in that language, else in English, else empty. What is missing is logged.
    std::string Translate(LocalizationKeys key, LocalizationType language) const;

    OrderedMap<std::string, Translation> Translations;  ///< By the name of a `LocalizationKeys` member.
};

}  // namespace lumarix
