#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "platform/HttpTypes.h"
#include "platform/Url.h"

namespace lumarix::localcloud {

using Json = nlohmann::ordered_json;

/// Thrown by a service to answer with an error.
struct Refusal : std::runtime_error {
    Refusal(int status, const std::string& code) : std::runtime_error(code), status(status) {}
    int status;
};

/// A request taken apart. Whatever is asked of it and is missing or malformed becomes a refusal.
struct Call {
    explicit Call(const HttpRequest& request);

    std::string Header(std::string_view name) const;
    /// The token after `scheme` in the Authorization header.
    std::string Authorization(const std::string& scheme) const;
    /// The body as a JSON object, read once as the call is made, so that no service reads it under the lock.
    const Json& Body() const;
    /// The project that the key in the query stands for.
    std::string Project() const;

    const HttpRequest& request;
    std::string origin;
    std::string path;  ///< still percent-encoded; the router strips the part it has matched
    Form query;

private:
    std::shared_ptr<const Json> body;
    std::optional<Refusal> malformed;
};

std::string Required(const Form& form, const char* name);
std::string Required(const Json& object, const char* name);
/// The text, unless it is longer than `most` bytes.
std::string Bounded(std::string text, std::size_t most, const char* name);
/// Takes time in proportion to the text's length, however it nests.
Json ParseObject(const std::string& text);
/// Bytes that are not UTF-8 are replaced, since they come from outside.
std::string Dump(const Json& json, int indent = -1);
HttpResponse Reply(const Json& body, int status = kHttpOk);

}  // namespace lumarix::localcloud
