/*
 * Reads, writes and deletes the objects of one bucket over REST. The public methods only build a
 * request; Send adds the user's token, repeats a refused request once and turns the answer into a
 * result. The token is asked for at each try, so a request runs as whoever is signed in at that
 * moment.
 */
#include "platform/cloud/RestStorage.h"

#include <fmt/core.h>

#include "engine/Json.h"
#include "engine/Strings.h"
#include "platform/CloudAuth.h"
#include "platform/Settings.h"
#include "platform/Url.h"
#include "platform/cloud/Rest.h"

namespace lumarix {
namespace {

constexpr const char* kBytesType = "application/octet-stream";

// A boundary that occurs in the content would end the part early. Bytes that contain
// "lumarix-part" get "lumarix-part-", and so on; the loop ends because the boundary outgrows any
// finite content.
std::string BoundaryOutside(const std::string& bytes) {
    std::string boundary = "lumarix-part";
    while (Contains(bytes, boundary)) boundary += '-';
    return boundary;
}

CloudResult ResultOf(HttpResponse response) {
    if (response.IsSuccess()) return {.value = std::move(response.body)};
    // A missing object is flagged apart from other failures, so a caller can tell "nothing there"
    // from "could not be read".
    return {.error = Rest::ErrorOf(response), .isNotFound = response.status == kHttpNotFound};
}

}  // namespace

Future<CloudResult> RestStorage::GetFileAsync(const std::string& path, const std::filesystem::path& file) {
    // Without alt=media the service answers with the object's metadata instead of its content.
    return Launch(Send({.url = ObjectUrl(path) + "?alt=media", .saveTo = file}));
}

Future<CloudResult> RestStorage::GetBytesAsync(const std::string& path, size_t maxBytes) {
    return Launch(Send({.url = ObjectUrl(path) + "?alt=media", .maxBytes = maxBytes}));
}

Future<CloudResult> RestStorage::PutBytesAsync(const std::string& path, const std::string& bytes) {
    const std::string boundary = BoundaryOutside(bytes);
    const auto part = [&](const char* type, const std::string& content) {
        // The blank line ends the part's headers, and the line break after the content belongs to
        // the next boundary, not to the stored bytes.
        return fmt::format("--{0}\r\nContent-Type: {1}\r\n\r\n{2}\r\n", boundary, type, content);
    };
    const Json metadata = {{"name", path}, {"contentType", kBytesType}};
    // The metadata part must come before the content, and the two dashes after the last boundary
    // close the body.
    HttpRequest request =
        HttpRequest::Post(BucketUrl() + "?name=" + UrlEncode(path), "multipart/related; boundary=" + boundary,
                          part(kJsonType, metadata.dump()) + part(kBytesType, bytes) + "--" + boundary + "--");
    request.headers["X-Goog-Upload-Protocol"] = "multipart";
    return Launch(Send(std::move(request)));
}

Future<CloudResult> RestStorage::DeleteAsync(const std::string& path) {
    return Launch(Send({.method = "DELETE", .url = ObjectUrl(path)}));
}

std::string RestStorage::BucketUrl() const {
    return Settings::Text("cloud.storageUrl") + "/v0/b/" + Replace(address, "gs://", "") + "/o";
}

std::string RestStorage::ObjectUrl(const std::string& path) const { return BucketUrl() + '/' + UrlEncode(path); }

RoutineOf<CloudResult> RestStorage::Send(HttpRequest request) {
    // The device's clock may be wrong about the token, so a refusal earns a second try with a new one.
    for (bool isRetry = false;; isRetry = true) {
        const CloudResult token = co_await auth.TokenAsync(isRetry);
        if (!token) co_return token;
        request.headers["Authorization"] = "Firebase " + token.value;
        // The request is copied, not moved, because a second pass may need it again.
        const HttpResponse response = co_await Rest::Send(request);
        // A 403 can also mean that the user may not touch this object; the second try then fails
        // alike and its answer is returned.
        const bool isRefused = response.status == kHttpUnauthorized || response.status == kHttpForbidden;
        if (isRetry || !isRefused) co_return ResultOf(response);
    }
}

}  // namespace lumarix
