#include "platform/Settings.h"

#include <QByteArray>
#include <QRegularExpression>
#include <algorithm>

#include <fmt/core.h>

#include "engine/Files.h"
#include "engine/Json.h"
#include "engine/Resources.h"
#include "engine/Strings.h"

namespace lumarix {
namespace {

/// The form that a text must have when its setting's name ends so.
struct Form {
    std::string_view nameEnd;
    const char* pattern;
    const char* description;
};

constexpr Form kForms[] = {
    {"saves.salt", ".+", "a text"},
    {"saves.key", "[[:xdigit:]]{16}", "8 bytes as hex text"},
    {"saves.iv", "[[:xdigit:]]{16}", "8 bytes as hex text"},
    {"deepLinks.xorKey", "[[:xdigit:]]{16}", "8 bytes as hex text"},
    {"Url", R"(https?://\S+)", "an http or https address"},
};

[[noreturn]] void Refuse(std::string_view name, std::string_view problem) {
    throw std::runtime_error(fmt::format("The setting {0} {1}", name, problem));
}

void CheckForm(const std::string& name, const Json& value, const Json& usual) {
    if (usual.is_number() ? !value.is_number_integer() : value.type() != usual.type())
        Refuse(name,
               usual.is_number() ? "must be a whole number" : fmt::format("must be a JSON {0}", usual.type_name()));
    if (value.is_array() && !std::ranges::all_of(value, &Json::is_string)) Refuse(name, "must be a list of texts");
    if (!value.is_string()) return;
    for (const Form& form : kForms) {
        const QRegularExpression pattern(QRegularExpression::anchoredPattern(QLatin1String(form.pattern).toString()));
        if (name.ends_with(form.nameEnd) && !pattern.match(QString::fromStdString(value)).hasMatch())
            Refuse(name, fmt::format("must be {0}", form.description));
    }
}

void Override(Json& values, const Json& overrides, const std::string& prefix) {
    for (const auto& [key, value] : overrides.items()) {
        const std::string name = prefix + key;
        if (!values.contains(key)) Refuse(name, "is unknown");
        CheckForm(name, value, values[key]);
        if (value.is_object())
            Override(values[key], value, name + '.');
        else
            values[key] = value;
    }
}

Json ParseObject(const std::optional<std::string>& text, std::string_view origin) {
    Json json = Json::parse(text.value_or(""), nullptr, false);
    if (!json.is_object())
        throw std::runtime_error(fmt::format("The settings in {0} are missing or no JSON object", origin));
    return json;
}

const Json& Lookup(const Json& values, std::string_view name) {
    const Json::json_pointer pointer('/' + Replace(std::string(name), ".", "/"));
    if (!values.contains(pointer)) Refuse(name, "is unknown");
    return values[pointer];
}

}  // namespace

Settings::Settings(const std::filesystem::path& overrides)
    : values(std::make_unique<Json>(ParseObject(Resources::Text("settings"), "assets/settings.json"))) {
    if (!overrides.empty()) Override(*values, ParseObject(ReadFile(overrides), overrides.string()), "");
}

Settings::~Settings() = default;

std::string Settings::Text(std::string_view name) { return Lookup(*Instance->values, name); }
int64_t Settings::Number(std::string_view name) { return Lookup(*Instance->values, name); }
std::vector<std::string> Settings::List(std::string_view name) { return Lookup(*Instance->values, name); }
std::string Settings::Bytes(std::string_view name) { return QByteArray::fromHex(Text(name).c_str()).toStdString(); }

}  // namespace lumarix
