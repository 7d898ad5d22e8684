#include "localcloud/Call.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "localcloud/Types.h"

namespace lumarix::localcloud {
namespace {

// Copying and writing JSON recurse, so unbounded nesting would overflow the stack.
constexpr int kMaxJsonDepth = 32;

Refusal Missing(const std::string& name) { return {kHttpBadRequest, "MISSING_FIELD : " + name}; }

}  // namespace

Call::Call(const HttpRequest& request) : request(request), origin(OriginOf(request.url)) {
    const std::string address = WithoutQuery(request.url);
    path = address.substr(std::min(origin.size(), address.size()));
    if (address.size() < request.url.size()) query = DecodeForm(request.url.substr(address.size() + 1));
}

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

Json Call::Body() const { return ParseObject(request.body); }

std::string Call::Project() const {
    return std::string(Required(query, "key").ends_with("-preprod") ? kPreproduction : kProduction);
}

std::string Required(const Form& form, const char* name) {
    const auto field = form.find(name);
    if (field == form.end() || field->second.empty()) throw Missing(name);
    return field->second;
}

std::string Required(const Json& object, const char* name) {
    const std::string text = object.value(name, "");
    if (text.empty()) throw Missing(name);
    return text;
}

Json ParseObject(const std::string& text) {
    const auto limitDepth = [](int depth, Json::parse_event_t, Json&) {
        if (depth > kMaxJsonDepth) throw Refusal(kHttpBadRequest, "INVALID_JSON : nested too deeply");
        return true;
    };
    Json json = Json::parse(text, limitDepth, false);
    if (!json.is_object()) throw Refusal(kHttpBadRequest, "INVALID_JSON");
    return json;
}

std::string Dump(const Json& json, int indent) { return json.dump(indent, ' ', false, Json::error_handler_t::replace); }

HttpResponse Reply(const Json& body, int status) { return {status, Dump(body), kJsonType}; }

}  // namespace lumarix::localcloud
