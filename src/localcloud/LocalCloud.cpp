/*
 * Routes HTTP requests to the services of a small cloud that runs inside the program and keeps its
 * data in one folder. Handle builds a Call, takes the lock and passes it to Dispatch, which finds
 * the route, checks the body's size and the folder's room, strips the matched path and calls the
 * handler. Services report errors by throwing, and Handle alone turns these into answers. Services
 * owns all the parts, and its member order is also their construction order.
 */
#include "localcloud/LocalCloud.h"

#include <algorithm>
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

// With this limit a request that carries any body is refused as too large.
constexpr std::size_t kNoBody = 0;
constexpr std::size_t kSmallBody = LocalCloud::kMaxSmallBodyBytes;
constexpr std::size_t kEntry = Journal::kMaxEntryBytes;
constexpr std::size_t kFile = LocalCloud::kMaxRequestBytes;

enum class Room { Kept, Taken };

struct Route {
    std::string_view method;
    std::string_view path;  ///< one that ends in a slash takes everything below it
    std::size_t largestBody;
    Room room;  ///< whether an answer may store more, which a full folder refuses
    Handler handler;

    bool Takes(std::string_view asked, std::string_view address) const {
        // "/v0/b/" takes "/v0/b/x/o", while "/v1/token" takes nothing but itself.
        return asked == method && (path.ends_with('/') ? address.starts_with(path) : address == path);
    }
};

template <typename Service>
Handler To(Service& service, HttpResponse (Service::*method)(const Call&)) {
    // Binds the service's address, so the service must stay where it is for as long as the handler
    // lives.
    return std::bind_front(method, &service);
}

Handler Always(HttpResponse response) {
    // The answer is built once, with the route table, and copied for each request.
    return [response](const Call&) { return response; };
}

HttpResponse Failure(int status, const char* message) {
    // A missing route gives {"error":{"code":404,"message":"NOT_FOUND"}}.
    return Reply({{"error", {{"code", status}, {"message", message}}}}, status);
}

constexpr const char* kDatabaseFile = "cloud.sqlite";
constexpr std::int64_t kMeasureAgainBytes = 1 << 20;

// Without a question mark find gives npos, and substr keeps the whole target.
std::string_view PathOf(std::string_view target) { return target.substr(0, target.find('?')); }

// Each kind of write that needs no account has its own allowance, so that a flood of one does not shut out another:
// a few a minute for each client, and a few a second for all of them.
Allowance AnonymousWrites() { return {{.burst = 20, .refillSeconds = 3}, {.burst = 100, .refillSeconds = 1}}; }

// Returns the folder so that it can be created within a member initialiser, before other members
// write into it.
std::filesystem::path Made(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    return folder;
}

}  // namespace

// Holds the state behind LocalCloud. Members are built in the order they are declared and
// destroyed in reverse, so a member that takes a reference to another has to stand below it.
struct LocalCloud::Services {
    Services(const std::filesystem::path& folder, const std::filesystem::path& contentRoot, UnixClock clock,
             Budget budget)
        : folder(Made(folder)),
          clock(std::move(clock)),
          budget(budget),
          config(folder),
          publisherSecret(PublisherSecretIn(folder)),
          database(folder / kDatabaseFile),
          content(contentRoot) {}

    // The first match wins. The pointer stays valid because the table is const and lives as long
    // as the services.
    const Route* Find(std::string_view method, std::string_view path) const {
        const auto route = std::ranges::find_if(routes, [&](const Route& each) { return each.Takes(method, path); });
        return route == routes.end() ? nullptr : &*route;
    }

    HttpResponse Dispatch(Call& call) {
        const Route* route = Find(call.request.method, call.path);
        if (!route) throw Refusal(kHttpNotFound, "NOT_FOUND");
        if (call.request.body.size() > route->largestBody) throw Refusal(kHttpTooLarge, "TOO_LARGE");
        // Comes after the size check, so a body too large for its route is neither measured for
        // nor counted as admitted.
        if (route->room == Room::Taken) CheckRoom(call.request.body.size());
        // Handlers see what follows the route: "/v1/projects/p/namespaces/x" leaves
        // "p/namespaces/x", and an exact route leaves nothing.
        call.path.erase(0, route->path.size());
        return route->handler(call);
    }

    // Measuring the folder takes longer than most answers, so it is measured again only where what was let in since
    // could take it past its bound, or a second later.
    void CheckRoom(std::size_t incoming) {
        // Reads the members anew at each call, so the second test uses the fresh measurement. With
        // a bound of 100, 90 measured, 8 admitted and 5 incoming, 103 forces a measurement; if
        // that finds 92, then 97 fits.
        const auto wouldHold = [&] { return measuredBytes + admittedBytes + static_cast<std::int64_t>(incoming); };
        if (wouldHold() > budget.folderBytes || admittedBytes > kMeasureAgainBytes || clock() != measuredAt) {
            measuredBytes = FolderBytes();
            admittedBytes = 0;
            measuredAt = clock();
        }
        if (wouldHold() > budget.folderBytes) throw Refusal(kHttpInsufficientStorage, "STORAGE_FULL");
        // Counts the body as stored before the handler runs, even if the handler then refuses it;
        // the next measurement replaces this estimate.
        admittedBytes += static_cast<std::int64_t>(incoming);
    }

    // The database's write-ahead log is left out: it is bounded on its own, and what it holds is counted already.
    std::int64_t FolderBytes() {
        namespace fs = std::filesystem;
        // Takes the database's own count in place of its file size, so space freed by deletions
        // counts as room again.
        std::int64_t used = database.UsedBytes();
        for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
            std::error_code vanished;
            // The prefix skips the database and its -wal and -shm side files. Subfolders are not
            // entered.
            if (entry.is_regular_file(vanished) && !entry.path().filename().string().starts_with(kDatabaseFile))
                used += static_cast<std::int64_t>(entry.file_size(vanished));
        }
        return used;
    }

    // Guards the services' state while a request is dispatched. It is not recursive, so a handler
    // must not call back into Handle, SetRemoteValue or EventsAfter.
    std::mutex mutex;
    // First, so that the directory exists before the configuration and the database write into it.
    const std::filesystem::path folder;
    UnixClock clock;
    const Budget budget;
    // What a first start makes, the smallest first: on a full disk it fails before the database has taken room.
    ConfigFile config;
    const std::string publisherSecret;
    Database database;
    ContentFolder content;
    // Here and below, budget and clock name the members, not the constructor's parameters, of
    // which clock has been moved from by then.
    Allowance signUps{budget.signUpsEach, budget.signUpsAll};
    // These three are separate objects, so using up one leaves the others full.
    Allowance events = AnonymousWrites();
    Allowance reports = AnonymousWrites();
    Allowance installs = AnonymousWrites();
    Signer signer{database, clock};
    Accounts accounts{database, signer, signUps, clock};
    Journal journal{database, accounts, events, reports, clock};
    Buckets buckets{database, accounts, content};
    SignedLinks links{accounts, signer, content};
    PushService push{publisherSecret, database, signer, journal, installs, clock};
    std::int64_t measuredBytes = 0;
    std::int64_t admittedBytes = 0;
    // Zero differs from any real time, so the first request that needs room measures the folder.
    std::int64_t measuredAt = 0;

    // Stands last because the handlers point at the services above. Deletions, token refreshes and
    // reads are marked Kept, so a player can still use and empty a full folder. A new route that
    // can store more has to be marked Taken, or it bypasses CheckRoom.
    const std::vector<Route> routes = {
        {"GET", "/generate_204", kNoBody, Room::Kept, Always({kHttpNoContent})},
        {"GET", "/hotspot-detect.html", kNoBody, Room::Kept, Always({kHttpOk, "Success", "text/html"})},
        {"POST", "/v1/accounts:signUp", kSmallBody, Room::Taken, To(accounts, &Accounts::SignUp)},
        {"POST", "/v1/accounts:lookup", kSmallBody, Room::Kept, To(accounts, &Accounts::Lookup)},
        {"POST", "/v1/accounts:signInWithIdp", kSmallBody, Room::Taken, To(accounts, &Accounts::SignInWithIdp)},
        {"POST", "/v1/accounts:update", kSmallBody, Room::Kept, To(accounts, &Accounts::Unlink)},
        {"POST", "/v1/accounts:delete", kSmallBody, Room::Kept, To(accounts, &Accounts::Delete)},
        {"POST", "/v1/token", kSmallBody, Room::Kept, To(accounts, &Accounts::Refresh)},
        {"GET", "/v0/b/", kNoBody, Room::Kept, To(buckets, &Buckets::Download)},
        {"POST", "/v0/b/", kFile, Room::Taken, To(buckets, &Buckets::Upload)},
        {"DELETE", "/v0/b/", kNoBody, Room::Kept, To(buckets, &Buckets::Delete)},
        {"POST", "/v1/projects/", kSmallBody, Room::Kept, To(config, &ConfigFile::Fetch)},
        {"GET", "/links/", kNoBody, Room::Kept, To(links, &SignedLinks::Issue)},
        {"GET", "/objects/", kNoBody, Room::Kept, To(links, &SignedLinks::Download)},
        {"POST", "/v1/events", kEntry, Room::Taken, To(journal, &Journal::PostEvent)},
        {"POST", "/v1/attribution", kSmallBody, Room::Kept, Always(Reply({{"campaign_name", "Organic"}}))},
        {"POST", "/v1/ads", kSmallBody, Room::Kept, Always(Reply({{"creativeId", "house-1"}, {"revenue", 0.04}}))},
        {"POST", "/v1/reports", kEntry, Room::Taken, To(journal, &Journal::PostReport)},
        {"POST", "/v1/push/token", kSmallBody, Room::Taken, To(push, &PushService::Register)},
        {"POST", "/v1/push/topics", kSmallBody, Room::Taken, To(push, &PushService::SetTopic)},
        {"POST", "/v1/push/send", kSmallBody, Room::Taken, To(push, &PushService::Send)},
        {"POST", "/v1/push/messages", kSmallBody, Room::Kept, To(push, &PushService::Collect)},
    };
};

LocalCloud::LocalCloud(const std::filesystem::path& folder, const std::filesystem::path& content, UnixClock clock,
                       Budget budget)
    : services(std::make_unique<Services>(folder, content, std::move(clock), budget)) {}

// Defined here, where Services is complete, as the unique_ptr needs the full type to delete it.
LocalCloud::~LocalCloud() = default;

// The request is taken apart, its body read, before the lock, which only the services' own work needs.
HttpResponse LocalCloud::Handle(const HttpRequest& request) {
    try {
        // Body and URL are bounded together before any parsing is spent on them.
        if (request.body.size() + request.url.size() > kMaxRequestBytes) throw Refusal(kHttpTooLarge, "TOO_LARGE");
        Call call(request);
        const std::scoped_lock lock(services->mutex);
        return services->Dispatch(call);
    } catch (const Refusal& refusal) {
        // Refusal and Json::exception both derive from std::exception, so they have to be caught
        // before it, or they would be answered as server errors.
        return Failure(refusal.status, refusal.what());
    } catch (const Json::exception&) {
        // Reached when a field has the wrong JSON type, such as a number where Required expects a
        // string.
        return Failure(kHttpBadRequest, "INVALID_ARGUMENT");
    } catch (const std::exception& error) {
        return Failure(kHttpServerError, error.what());
    }
}

// Lets a caller learn the limit from the method and target alone, without a body. An unknown route
// gives 0. It takes no lock, as the route table does not change after construction.
std::size_t LocalCloud::LargestBody(std::string_view method, std::string_view target) const {
    const Route* route = services->Find(method, PathOf(target));
    return route ? route->largestBody : 0;
}

void LocalCloud::SetRemoteValue(const std::string& key, const std::string& value) {
    // Set reads the file, changes it and writes it back, so two calls at once could lose a value
    // without the lock.
    const std::scoped_lock lock(services->mutex);
    services->config.Set(key, value);
}

std::vector<Event> LocalCloud::EventsAfter(std::int64_t id) {
    const std::scoped_lock lock(services->mutex);
    return services->journal.After(id);
}

}  // namespace lumarix::localcloud
