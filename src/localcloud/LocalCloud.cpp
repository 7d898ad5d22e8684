#include "localcloud/LocalCloud.h"

#include <mutex>

#include <nlohmann/json.hpp>

#include "localcloud/Accounts.h"
#include "localcloud/Allowance.h"
#include "localcloud/Buckets.h"
#include "localcloud/ConfigFile.h"
#include "localcloud/ContentFolder.h"
#include "localcloud/Database.h"
#include "localcloud/Journal.h"
#include "localcloud/PushService.h"
#include "localcloud/SignedLinks.h"
#include "localcloud/Signer.h"

namespace lumarix::localcloud {
namespace {

using Handler = std::function<HttpResponse(const Call&)>;

struct Route {
    std::string_view method;
    std::string_view path;  ///< one that ends in a slash takes everything below it
    Handler handler;

    bool Takes(const Call& call) const {
        return call.request.method == method && (path.ends_with('/') ? call.path.starts_with(path) : call.path == path);
    }
};

template <typename Service>
Handler To(Service& service, HttpResponse (Service::*method)(const Call&)) {
    return std::bind_front(method, &service);
}

Handler Always(HttpResponse response) {
    return [response](const Call&) { return response; };
}

HttpResponse Failure(int status, const char* message) {
    return Reply({{"error", {{"code", status}, {"message", message}}}}, status);
}

}  // namespace

struct LocalCloud::Services {
    Services(const std::filesystem::path& folder, const std::filesystem::path& contentRoot, UnixClock clock)
        : folder(folder),
          clock(std::move(clock)),
          database(folder / "cloud.sqlite"),
          content(contentRoot),
          config(folder) {}

    HttpResponse Dispatch(const HttpRequest& request) const {
        if (request.body.size() + request.url.size() > kMaxRequestBytes) throw Refusal(kHttpTooLarge, "TOO_LARGE");
        Call call(request);
        for (const Route& route : routes) {
            if (!route.Takes(call)) continue;
            call.path.erase(0, route.path.size());
            return route.handler(call);
        }
        throw Refusal(kHttpNotFound, "NOT_FOUND");
    }

    std::mutex mutex;
    const std::filesystem::path folder;
    UnixClock clock;
    Database database;
    ContentFolder content;
    ConfigFile config;
    // What a device may write before it has an account: a few a minute, and a few a second all together.
    Allowance anonymous{{.burst = 20, .refillSeconds = 3}, {.burst = 100, .refillSeconds = 1}};
    Signer signer{database, clock};
    Accounts accounts{database, signer, clock};
    Journal journal{database, accounts, anonymous, clock};
    Buckets buckets{database, accounts, content};
    SignedLinks links{accounts, signer, content};
    PushService push{folder, database, signer, journal, anonymous, clock};

    const std::vector<Route> routes = {
        {"GET", "/generate_204", Always({kHttpNoContent})},
        {"GET", "/hotspot-detect.html", Always({kHttpOk, "Success", "text/html"})},
        {"POST", "/v1/accounts:signUp", To(accounts, &Accounts::SignUp)},
        {"POST", "/v1/accounts:lookup", To(accounts, &Accounts::Lookup)},
        {"POST", "/v1/accounts:signInWithIdp", To(accounts, &Accounts::SignInWithIdp)},
        {"POST", "/v1/accounts:update", To(accounts, &Accounts::Unlink)},
        {"POST", "/v1/accounts:delete", To(accounts, &Accounts::Delete)},
        {"POST", "/v1/token", To(accounts, &Accounts::Refresh)},
        {"GET", "/v0/b/", To(buckets, &Buckets::Download)},
        {"POST", "/v0/b/", To(buckets, &Buckets::Upload)},
        {"DELETE", "/v0/b/", To(buckets, &Buckets::Delete)},
        {"POST", "/v1/projects/", To(config, &ConfigFile::Fetch)},
        {"GET", "/links/", To(links, &SignedLinks::Issue)},
        {"GET", "/objects/", To(links, &SignedLinks::Download)},
        {"POST", "/v1/events", To(journal, &Journal::PostEvent)},
        {"POST", "/v1/attribution", Always(Reply({{"campaign_name", "Organic"}}))},
        {"POST", "/v1/ads", Always(Reply({{"creativeId", "house-1"}, {"revenue", 0.04}}))},
        {"POST", "/v1/reports", To(journal, &Journal::PostReport)},
        {"POST", "/v1/push/token", To(push, &PushService::Register)},
        {"POST", "/v1/push/topics", To(push, &PushService::SetTopic)},
        {"POST", "/v1/push/send", To(push, &PushService::Send)},
        {"POST", "/v1/push/messages", To(push, &PushService::Collect)},
    };
};

LocalCloud::LocalCloud(const std::filesystem::path& folder, const std::filesystem::path& content, UnixClock clock)
    : services(std::make_unique<Services>(folder, content, std::move(clock))) {}

LocalCloud::~LocalCloud() = default;

HttpResponse LocalCloud::Handle(const HttpRequest& request) {
    const std::scoped_lock lock(services->mutex);
    try {
        return services->Dispatch(request);
    } catch (const Refusal& refusal) {
        return Failure(refusal.status, refusal.what());
    } catch (const Json::exception&) {
        return Failure(kHttpBadRequest, "INVALID_ARGUMENT");
    } catch (const std::exception& error) {
        return Failure(kHttpServerError, error.what());
    }
}

void LocalCloud::SetRemoteValue(const std::string& key, const std::string& value) {
    const std::scoped_lock lock(services->mutex);
    services->config.Set(key, value);
}

std::vector<Event> LocalCloud::EventsAfter(std::int64_t id) {
    const std::scoped_lock lock(services->mutex);
    return services->journal.After(id);
}

}  // namespace lumarix::localcloud
