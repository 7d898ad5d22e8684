#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <map>
#include <string>

namespace lumarix {

inline constexpr int kHttpOk = 200;
inline constexpr int kHttpNoContent = 204;
inline constexpr int kHttpBadRequest = 400;
inline constexpr int kHttpUnauthorized = 401;
inline constexpr int kHttpForbidden = 403;
inline constexpr int kHttpNotFound = 404;
inline constexpr int kHttpTooLarge = 413;
inline constexpr int kHttpTooManyRequests = 429;
inline constexpr int kHttpHeadersTooLarge = 431;
inline constexpr int kHttpServerError = 500;
inline constexpr int kHttpUnavailable = 503;
inline constexpr int kHttpInsufficientStorage = 507;

inline constexpr const char* kJsonType = "application/json";
inline constexpr const char* kFormType = "application/x-www-form-urlencoded";

inline constexpr const char* kAnswerTooLarge = "The answer is too large";
inline constexpr const char* kFileNotWritten = "The file cannot be written";

struct HttpRequest {
    std::string method = "GET";
    std::string url{};
    std::map<std::string, std::string> headers{};
    std::string body{};
    double timeoutSeconds = 0;  ///< 0 waits for ever
    int redirectLimit = 5;
    std::size_t maxBytes = 0;  ///< a longer answer fails; 0 takes any
    /// When set, a successful answer goes into this file instead of `body`. The file appears only once it is whole.
    std::filesystem::path saveTo{};
    std::function<void(float)> onProgress{};

    static HttpRequest Post(std::string url, std::string contentType, std::string body) {
        return {.method = "POST",
                .url = std::move(url),
                .headers = {{"Content-Type", std::move(contentType)}},
                .body = std::move(body)};
    }
};

struct HttpResponse {
    int status = 0;  ///< 0 when no answer came
    std::string body{};
    std::string contentType{};
    std::string error{};  ///< why the transfer broke; never quotes the address, whose query may be a secret

    bool IsSuccess() const { return error.empty() && status > 0 && status < kHttpBadRequest; }
    std::string ErrorText() const { return error.empty() ? "HTTP " + std::to_string(status) : error; }
};

}  // namespace lumarix
