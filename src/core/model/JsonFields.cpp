/*
 * Parses JSON text into a document and reads single values out of it with strict type checks. The
 * parser reports each token to DocumentBuilder, which keeps a stack of the containers still open.
 * A finished container is taken off the stack and added to the one around it, or becomes the root.
 * Syntax errors, excessive nesting and mismatched types are all thrown as runtime_error.
 */
#include "core/model/JsonFields.h"

#include <fmt/format.h>

namespace lumarix::JsonFields {
namespace {

constexpr std::size_t kDeepestNesting = 64;

/// Builds a document as the library does, but appends each key without first searching its object for it: that
/// search makes a record with thousands of cards take quadratic time.
class DocumentBuilder final : public Json::json_sax_t {
public:
    explicit DocumentBuilder(Json& document) : root(document) {}

    bool null() override { return Add(nullptr); }
    bool boolean(bool value) override { return Add(value); }
    bool number_integer(number_integer_t value) override { return Add(value); }
    bool number_unsigned(number_unsigned_t value) override { return Add(value); }
    bool number_float(number_float_t value, const string_t&) override { return Add(value); }
    bool string(string_t& value) override { return Add(std::move(value)); }
    bool binary(binary_t&) override { return false; }
    bool start_object(std::size_t) override { return Open(); }
    bool start_array(std::size_t) override { return Open(); }

    bool key(string_t& name) override {
        // The name waits here until its object closes. The parser reports a value after each key,
        // so keys and values pair up by position.
        open.back().keys.push_back(std::move(name));
        return true;
    }

    // Close has to run before Add, so that the finished array lands in its parent and not in
    // itself.
    bool end_array() override { return Add(Close().values); }

    bool end_object() override {
        Container closed = Close();
        Json::object_t members;
        members.reserve(closed.keys.size());
        for (std::size_t i = 0; i < closed.keys.size(); ++i)
            members.emplace_back(std::move(closed.keys[i]), std::move(closed.values[i]));
        return Add(std::move(members));
    }

    bool parse_error(std::size_t, const std::string&, const Json::exception& error) override {
        // Throwing here ends the parse at once, so ParseDocument need not look at the result of
        // sax_parse.
        throw std::runtime_error(error.what());
    }

private:
    struct Container {
        std::vector<std::string> keys;
        Json::array_t values;
    };

    bool Add(Json value) {
        (open.empty() ? root : open.back().values.emplace_back()) = std::move(value);
        return true;
    }

    bool Open() {
        // The stack holds the containers still open, so 64 levels are accepted and the 65th
        // throws.
        if (open.size() == kDeepestNesting) throw std::runtime_error("The document is nested too deeply.");
        open.emplace_back();
        return true;
    }

    Container Close() {
        Container closed = std::move(open.back());
        open.pop_back();
        return closed;
    }

    Json& root;
    std::vector<Container> open;
};

}  // namespace

void ThrowMismatch(std::string_view expected, const Json& found) {
    throw std::runtime_error(fmt::format("Expected {0}, found {1}.", expected, found.type_name()));
}

void Read(const Json& json, bool& value) {
    if (!json.is_boolean()) ThrowMismatch("true or false", json);
    value = json.get<bool>();
}

void Read(const Json& json, double& value) {
    // Whole numbers pass too: 5 is read as 5.0.
    if (!json.is_number()) ThrowMismatch("a number", json);
    value = json.get<double>();
}

void Read(const Json& json, std::string& value) {
    // Only objects and arrays are refused. A number, a boolean or null is taken as its JSON
    // spelling, so 2024 without quotes reads as the text 2024.
    if (json.is_structured()) ThrowMismatch("a text", json);
    value = json.is_string() ? json.get<std::string>() : json.dump();
}

Json ParseDocument(std::string_view text) {
    Json document;
    // The builder holds a reference to document and writes the result into it, so document has to
    // be declared first.
    DocumentBuilder builder(document);
    Json::sax_parse(text, &builder);
    return document;
}

}  // namespace lumarix::JsonFields
