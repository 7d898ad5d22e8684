#pragma once

#include <concepts>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/model/OrderedMap.h"
#include "engine/Json.h"
#include "engine/Strings.h"

/// Reads records from JSON by key. A missing key or a null leaves its field alone and an unknown key is passed over;
/// a value that does not fit its field throws.
namespace lumarix::JsonFields {

/// Specialised for each record: `static void Visit(auto& record, auto field)` calls `field(key, member)` for each
/// member, in the order of the stored form.
template <class Record>
struct Of;

[[noreturn]] void ThrowMismatch(std::string_view expected, const Json& found);

template <std::integral Integer>
Integer ParseInteger(const std::string& text) {
    if (const std::optional<Integer> value = ParseNumber<Integer>(text)) return *value;
    ThrowMismatch("a whole number", text);
}

void Read(const Json& json, bool& value);
void Read(const Json& json, double& value);
void Read(const Json& json, std::string& value);
template <class Value>
void Read(const Json& json, Value& value);
template <class Item>
void Read(const Json& json, std::vector<Item>& list);
template <class Key, class Value>
void Read(const Json& json, OrderedMap<Key, Value>& map);

template <class Value>
void ReadUnlessNull(const Json& json, Value& value) {
    if (!json.is_null()) Read(json, value);
}

template <std::integral Integer>
Integer ReadInteger(const Json& json) {
    // Hand-edited remote values quote their numbers as often as not.
    if (json.is_string()) return ParseInteger<Integer>(json.get_ref<const std::string&>());
    const bool fits = json.is_number_unsigned()
                          ? std::in_range<Integer>(json.get<std::uint64_t>())
                          : json.is_number_integer() && std::in_range<Integer>(json.get<std::int64_t>());
    if (!fits) ThrowMismatch("a whole number in range", json);
    return json.get<Integer>();
}

template <class Value>
void Read(const Json& json, Value& value) {
    if constexpr (std::integral<Value>) {
        value = ReadInteger<Value>(json);
    } else if constexpr (std::is_enum_v<Value>) {
        value = static_cast<Value>(ReadInteger<int>(json));
    } else {
        if (!json.is_object()) ThrowMismatch("an object", json);
        Of<Value>::Visit(value, [&json](const auto& key, auto& member) {
            if (const auto found = json.find(key); found != json.end()) ReadUnlessNull(*found, member);
        });
    }
}

template <class Item>
void Read(const Json& json, std::vector<Item>& list) {
    if (!json.is_array()) ThrowMismatch("an array", json);
    for (const Json& item : json) ReadUnlessNull(item, list.emplace_back());
}

template <class Key, class Value>
void Read(const Json& json, OrderedMap<Key, Value>& map) {
    if (!json.is_object()) ThrowMismatch("an object", json);
    for (const auto& [key, item] : json.get_ref<const Json::object_t&>()) {
        if constexpr (std::integral<Key>) {
            ReadUnlessNull(item, map[ParseInteger<Key>(key)]);
        } else {
            ReadUnlessNull(item, map[key]);
        }
    }
}

Json ParseDocument(std::string_view text);

template <class Record>
Record Parse(std::string_view text) {
    Record record;
    Read(ParseDocument(text), record);
    return record;
}

}  // namespace lumarix::JsonFields
