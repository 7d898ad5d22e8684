#include "core/model/LocalizationTableModel.h"

#include "core/model/JsonFields.h"
#include "engine/EnumNames.h"
#include "engine/Log.h"

namespace lumarix {

template <>
struct JsonFields::Of<Translation> {
    static void Visit(auto& translation, auto field) { field("Values", translation.Values); }
};

template <>
struct JsonFields::Of<LocalizationTableModel> {
    static void Visit(auto& table, auto field) { field("Translations", table.Translations); }
};

LocalizationTableModel LocalizationTableModel::FromJson(std::string_view text) {
    return JsonFields::Parse<LocalizationTableModel>(text);
}

std::string LocalizationTableModel::Translate(LocalizationKeys key, LocalizationType language) const {
    const Translation* translation = Translations.Find(std::string(NameOf(key)));
    const auto textIn = [translation](LocalizationType wanted) {
        return translation ? translation->Values.Find(std::string(NameOf(wanted))) : nullptr;
    };
    const auto failure = [translation](LocalizationType wanted) {
        return translation ? fmt::format("has no text in {0}", NameOf(wanted)) : std::string("is not in the table");
    };

    if (const std::string* text = textIn(language)) return *text;
    Log::Warning("{0} {1}", NameOf(key), failure(language));
    if (const std::string* text = textIn(LocalizationType::EN)) return *text;
    Log::Error("{0} {1}", NameOf(key), failure(LocalizationType::EN));
    return {};
}

}  // namespace lumarix
