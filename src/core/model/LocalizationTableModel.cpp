/*
 * Loads the translation table from JSON through a stream of parser events and answers lookups with
 * a fallback to English. The reader tracks how deep it is in the wanted objects and, apart from
 * that, how deep it is in something it passes over; outside such parts, a key decides which of the
 * two its value belongs to. Texts land directly in the table the caller gets back.
 */
#include "core/model/LocalizationTableModel.h"

#include <algorithm>

#include "engine/EnumNames.h"
#include "engine/Json.h"
#include "engine/Log.h"

namespace lumarix {

namespace {

/// Reads `{"Translations": {key: {"Values": {language: text}}}}`. As elsewhere, a null leaves its place empty and an
/// unknown key is passed over, and a value of the wrong kind throws.
class TableReader final : public Json::json_sax_t {
public:
    explicit TableReader(LocalizationTableModel& table) : table(table) {}

    bool null() override { return Skip(); }
    bool boolean(bool) override { return Scalar(); }
    bool number_integer(number_integer_t) override { return Scalar(); }
    bool number_unsigned(number_unsigned_t) override { return Scalar(); }
    bool number_float(number_float_t, const string_t&) override { return Scalar(); }
    bool binary(binary_t&) override { return Scalar(); }

    bool string(string_t& text) override {
        if (skipping > 0 || !isWanted) return Skip();
        if (depth != kTexts) Mismatch("an object");
        auto& values = translation->Values;
        if (const auto kept = std::ranges::find(values, name, &std::pair<std::string, std::string>::first);
            kept != values.end()) {
            // A language given twice keeps its first place and takes the later text.
            kept->second = std::move(text);
        } else {
            values.emplace_back(std::move(name), std::move(text));
        }
        return true;
    }

    // The depth is 1 in the file's object, 2 among the translation keys, 3 beside "Values" and 4
    // among the languages. Only depths 1 and 3 ask for a certain name; at the other two any key is
    // wanted.
    bool key(string_t& key) override {
        if (skipping > 0) return true;
        isWanted = depth != kRoot || key == "Translations";
        if (depth == kTexts - 1) isWanted = key == "Values";
        if (depth == kTranslations) {
            // The key is looked up before it is moved into name below. A repeated key reaches the
            // same entry, so its texts are merged.
            translation = &table.Translations[key];
            translation->Values.reserve(kLanguages);
        }
        name = std::move(key);
        return true;
    }

    bool start_object(std::size_t) override {
        // An unwanted object or array counts itself and everything nested in it, so the matching
        // ends bring skipping back to 0 and depth is untouched.
        if (skipping > 0 || (!isWanted && depth > 0)) return ++skipping, true;
        if (depth == kTexts) Mismatch("a text");
        ++depth;
        isWanted = true;
        return true;
    }

    bool end_object() override {
        if (skipping > 0) return --skipping, true;
        --depth;
        isWanted = true;
        return true;
    }

    bool start_array(std::size_t) override {
        if (skipping > 0 || !isWanted) return ++skipping, true;
        Mismatch(depth == kTexts ? "a text" : "an object");
    }

    // An array is entered only while passing over, since a wanted one throws, so there is always a
    // count to take back.
    bool end_array() override { return --skipping, true; }

    bool parse_error(std::size_t, const std::string&, const Json::exception& error) override {
        // Throwing is needed here: FromJson does not look at the result of sax_parse.
        throw std::runtime_error(error.what());
    }

private:
    static constexpr int kRoot = 1;
    static constexpr int kTranslations = 2;
    static constexpr int kTexts = 4;
    static constexpr std::size_t kLanguages = 20;

    bool Skip() {
        isWanted = true;
        return true;
    }

    bool Scalar() {
        if (skipping > 0 || !isWanted) return Skip();
        Mismatch(depth == kTexts ? "a text" : "an object");
    }

    [[noreturn]] void Mismatch(std::string_view expected) const {
        throw std::runtime_error(fmt::format("In the translation table, what {0} holds is not {1}",
                                             name.empty() ? "the file" : name, expected));
    }

    LocalizationTableModel& table;
    Translation* translation = nullptr;
    std::string name;
    int depth = 0;
    int skipping = 0;
    bool isWanted = true;
};

}  // namespace

const std::string* Translation::Find(std::string_view language) const {
    for (const auto& [name, text] : Values)
        if (name == language) return &text;
    return nullptr;
}

LocalizationTableModel LocalizationTableModel::FromJson(std::string_view text) {
    LocalizationTableModel table;
    TableReader reader(table);
    Json::sax_parse(text, &reader);
    return table;
}

std::string LocalizationTableModel::Translate(LocalizationKeys key, LocalizationType language) const {
    const Translation* translation = Translations.Find(std::string(NameOf(key)));
    const auto textIn = [translation](LocalizationType wanted) {
        return translation ? translation->Find(NameOf(wanted)) : nullptr;
    };
    const auto failure = [translation](LocalizationType wanted) {
        return translation ? fmt::format("has no text in {0}", NameOf(wanted)) : std::string("is not in the table");
    };

    // An empty text counts as found and is returned as it is. When English itself is asked for and
    // missing, both log lines are written.
    if (const std::string* text = textIn(language)) return *text;
    Log::Warning("{0} {1}", NameOf(key), failure(language));
    if (const std::string* text = textIn(LocalizationType::EN)) return *text;
    Log::Error("{0} {1}", NameOf(key), failure(LocalizationType::EN));
    return {};
}

}  // namespace lumarix
