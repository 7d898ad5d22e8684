#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "localcloud/Allowance.h"
#include "localcloud/Types.h"
#include "platform/HttpTypes.h"

namespace lumarix::localcloud {

/// The bundled backend: one function from a request to a response, over a folder. Safe to call from any thread.
///
/// Bodies are JSON unless a form is named. A refusal is a 4xx status with {"error": {"message": CODE}}.
///
///   GET  /generate_204, /hotspot-detect.html    connectivity probes
///   POST /v1/accounts:METHOD, /v1/token         sign-in; a key ending in "-preprod" selects that environment
///        /v0/b/BUCKET/o...                      storage; buckets are PROJECT-content and PROJECT-saves
///   POST /v1/projects/PROJECT/namespaces/firebase:fetch    remote configuration
///   GET  /links/PROJECT/?files=KEY,KEY (or ?file=KEY)      signed links into /objects/, for a bearer of a token
///   POST /v1/events          {kind, name, params}, kind being analytics, user, attribution, conversion or crash;
///                            with Authorization: Firebase IDTOKEN, or else a few a minute
///   POST /v1/attribution     -> {campaign_name}; every install is organic here
///   POST /v1/ads             -> {creativeId, revenue}, the one house advertisement
///   POST /v1/reports         form with the field Summary; kept as an event of kind "report", a few a minute
///   POST /v1/push/token      {installId, installKey} -> {token}; the install's first key holds it
///   POST /v1/push/topics     {token, topic, subscribed}; kept as an event of kind "topic" too
///   POST /v1/push/send       {topic, title, body, data} -> {id}, with Authorization: Bearer PUBLISHERSECRET;
///                            reaches whoever is subscribed now
///   POST /v1/push/messages   {token} -> {messages: [{id, title, body, data}]}, each handed over once
class LocalCloud {
public:
    static constexpr std::size_t kMaxRequestBytes = 9 << 20;
    /// The body of any request but a stored file: far beyond what the game sends.
    static constexpr std::size_t kMaxSmallBodyBytes = 64 << 10;
    /// The address that a request came from, as the server saw it. A request from inside the game has none.
    static constexpr const char* kClientHeader = "X-Cloud-Client";
    /// In the cloud's folder, made at the first start: what the publisher sends push messages with.
    static constexpr const char* kPublisherSecretFile = "publisher-secret";

    /// What clients may make, all together as well as each. Accounts are free, so the bounds that each account has
    /// would not keep the folder from filling on their own.
    struct Budget {
        Allowance::Rate signUpsEach{.burst = 20, .refillSeconds = 3};
        Allowance::Rate signUpsAll{.burst = 100, .refillSeconds = 0.1};
        /// Past it, whatever would store more is refused with 507.
        std::int64_t folderBytes = std::int64_t{256} << 20;
    };

    /// `content` holds Tasks/ and Content/, and is only read. Throws when `folder` cannot be used.
    LocalCloud(const std::filesystem::path& folder, const std::filesystem::path& content, UnixClock clock,
               Budget budget);
    LocalCloud(const std::filesystem::path& folder, const std::filesystem::path& content, UnixClock clock)
        : LocalCloud(folder, content, std::move(clock), Budget()) {}
    ~LocalCloud();

    HttpResponse Handle(const HttpRequest& request);
    /// The longest body that the request to `target` may bring: 0 where it takes none, or where nothing answers.
    std::size_t LargestBody(std::string_view method, std::string_view target) const;

    /// Edits remote-config.json, as a person would.
    void SetRemoteValue(const std::string& key, const std::string& value);
    /// What the devices have sent since the event of that id, oldest first.
    std::vector<Event> EventsAfter(std::int64_t id);

private:
    struct Services;
    std::unique_ptr<Services> services;
};

}  // namespace lumarix::localcloud
