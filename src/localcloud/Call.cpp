/*
 * Takes an HTTP request apart into origin, path, query and JSON body, and holds the helpers with
 * which services demand fields and build answers. The body is parsed while the Call is
 * constructed, but a refusal met there is stored and thrown from Body, so a handler that never
 * asks for JSON can accept any body. Parsing checks the first character, then the nesting, then
 * the syntax.
 */
#include "localcloud/Call.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "localcloud/Types.h"

namespace lumarix::localcloud {
namespace {

// Copying and writing JSON recurse, so unbounded nesting would overflow the stack.
constexpr int kMaxJsonDepth = 32;

Refusal Missing(const std::string& name) { return {kHttpBadRequest, "MISSING_FIELD : " + name}; }

/// How deeply the brackets outside strings nest. The parser cannot nest deeper than this before it fails, and the
/// library's own depth callback would rescan a container each time a member of it closes, in the square of its size.
int DepthOf(std::string_view text) {
    // For {"a[":[1]} the result is 2, as the bracket inside the string is not counted.
    int depth = 0;
    int deepest = 0;
    bool isInString = false;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        if (isInString) {
            // Skips the escaped character, so that \" does not end the string; c is still the
            // backslash on the next line.
            if (c == '\\') ++at;
            isInString = c != '"';
        } else if (c == '"') {
            isInString = true;
        } else if (c == '{' || c == '[') {
            deepest = std::max(deepest, ++depth);
        } else if (c == '}' || c == ']') {
            --depth;
        }
    }
    return deepest;
}

bool LooksLikeAnObject(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t\r\n");
    return first != std::string_view::npos && text[first] == '{';
}

}  // namespace

// Keeps a reference to the request, which must therefore outlive the Call.
Call::Call(const HttpRequest& request) : request(request), origin(OriginOf(request.url)) {
    const std::string address = WithoutQuery(request.url);
    // The clamp keeps substr from throwing when the origin is longer than the address.
    path = address.substr(std::min(origin.size(), address.size()));
    // The extra 1 steps over the question mark.
    if (address.size() < request.url.size()) query = DecodeForm(request.url.substr(address.size() + 1));
    try {
        body = std::make_shared<const Json>(ParseObject(request.body));
    } catch (const Refusal& refusal) {
        malformed = refusal;
    }
}

// Names match whatever their case and the first match wins. A missing header gives the same empty
// text as an empty one.
std::string Call::Header(std::string_view name) const {
    const auto lower = [](unsigned char c) { return std::tolower(c); };
    for (const auto& [header, value] : request.headers) {
        if (std::ranges::equal(header, name, {}, lower, lower)) return value;
    }
    return {};
}

std::string Call::Authorization(const std::string& scheme) const {
    const std::string header = Header("Authorization");
    if (!header.starts_with(scheme + ' ')) throw Refusal(kHttpUnauthorized, "MISSING_TOKEN");
    return header.substr(scheme.size() + 1);
}

const Json& Call::Body() const {
    // Exactly one of malformed and body is set once the constructor has returned.
    if (malformed) throw *malformed;
    return *body;
}

std::string Call::Project() const {
    // A missing or empty key is refused; one without the suffix counts as production.
    return std::string(Required(query, "key").ends_with("-preprod") ? kPreproduction : kProduction);
}

std::string Required(const Form& form, const char* name) {
    const auto field = form.find(name);
    if (field == form.end() || field->second.empty()) throw Missing(name);
    return field->second;
}

std::string Required(const Json& object, const char* name) {
    // A field that is there but is not a string makes value throw a Json exception, which
    // LocalCloud::Handle answers as a bad request.
    const std::string text = object.value(name, "");
    if (text.empty()) throw Missing(name);
    return text;
}

std::string Bounded(std::string text, std::size_t most, const char* name) {
    if (text.size() > most) throw Refusal(kHttpBadRequest, std::string("TOO_LONG : ") + name);
    return text;
}

Json ParseObject(const std::string& text) {
    if (!LooksLikeAnObject(text)) throw Refusal(kHttpBadRequest, "INVALID_JSON");
    // Has to come before the parse, whose result would already be too deep to copy or write. A
    // depth of 32 passes and 33 is refused.
    if (DepthOf(text) > kMaxJsonDepth) throw Refusal(kHttpBadRequest, "INVALID_JSON : nested too deeply");
    // With exceptions off, a syntax error gives a discarded value, which the object test below
    // turns away.
    Json json = Json::parse(text, nullptr, false);
    if (!json.is_object()) throw Refusal(kHttpBadRequest, "INVALID_JSON");
    return json;
}

std::string Dump(const Json& json, int indent) { return json.dump(indent, ' ', false, Json::error_handler_t::replace); }

HttpResponse Reply(const Json& body, int status) { return {status, Dump(body), kJsonType}; }

}  // namespace lumarix::localcloud
