/*
 * Hands out download links that expire, and serves the files behind them. Issue authenticates the
 * caller and has LinkTo sign each key; Download asks for no account, only for a signature made for
 * the very path requested.
 */
#include "localcloud/SignedLinks.h"

#include <sstream>

#include <nlohmann/json.hpp>

#include "localcloud/Accounts.h"
#include "localcloud/ContentFolder.h"
#include "localcloud/Signer.h"

namespace lumarix::localcloud {
namespace {

constexpr std::chrono::seconds kLinkLifetime = std::chrono::minutes(15);
constexpr std::size_t kMaxLinksPerRequest = 20;
constexpr const char* kLinkPurpose = "link";

}  // namespace

SignedLinks::SignedLinks(Accounts& accounts, const Signer& signer, const ContentFolder& content)
    : accounts(accounts), signer(signer), content(content) {}

HttpResponse SignedLinks::Issue(const Call& call) {
    // The project is the path up to its first slash, or the whole path when there is none.
    accounts.Authenticate(call.path.substr(0, call.path.find('/')), call.Authorization("Bearer"));

    // A single missing file refuses the request, whereas in a list it becomes an entry with an
    // error and the others still get their links.
    if (call.query.contains("file")) {
        Json link = LinkTo(call.query.at("file"), call.origin);
        if (link.contains("error")) throw Refusal(kHttpNotFound, "NOT_FOUND");
        link["expiresIn"] = kLinkLifetime.count();
        return Reply(link);
    }

    Json files = Json::array();
    std::istringstream keys(Required(call.query, "files"));
    for (std::string key; std::getline(keys, key, ',');) {
        // Twenty keys pass and a 21st refuses the whole request. An empty key, as in "a,,b",
        // counts too.
        if (files.size() == kMaxLinksPerRequest) throw Refusal(kHttpBadRequest, "TOO_MANY_FILES");
        files.push_back(LinkTo(key, call.origin));
    }
    return Reply({{"files", files}, {"expiresIn", kLinkLifetime.count()}});
}

HttpResponse SignedLinks::Download(const Call& call) {
    const auto [verdict, key] = signer.Check(kLinkPurpose, Required(call.query, "signature"));
    // The signed key must equal the path once decoded, or a link to one file would open another.
    if (verdict != Signer::Verdict::Valid || key != UrlDecode(call.path)) throw Refusal(kHttpForbidden, "INVALID_LINK");
    return content.Serve(key);
}

Json SignedLinks::LinkTo(const std::string& key, const std::string& origin) const {
    // Keys outside Content/, such as those under Tasks/, are reported as not found without a
    // lookup.
    const auto file = key.starts_with("Content/") ? content.Find(key) : std::nullopt;
    if (!file) return {{"file", key}, {"error", "File not found"}};
    const std::string signature = signer.Sign(kLinkPurpose, key, kLinkLifetime);
    return {{"file", key},
            {"url", origin + "/objects/" + UrlEncode(key) + "?signature=" + UrlEncode(signature)},
            {"filename", file->filename().string()},
            {"size", std::filesystem::file_size(*file)},
            {"contentType", ContentTypeOf(*file)}};
}

}  // namespace lumarix::localcloud
