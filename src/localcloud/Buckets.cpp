/*
 * Serves two buckets for each project: a content bucket that is read from a folder and a saves
 * bucket kept in the database. Download, Upload and Delete first go through Authorize, which finds
 * the project from the bucket, the user from the token and the object from the path or the query.
 * Uploads then have their bytes cut out of the multipart body and pass CheckQuota before they are
 * stored.
 */
#include "localcloud/Buckets.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "localcloud/Accounts.h"
#include "localcloud/ContentFolder.h"
#include "localcloud/Database.h"

namespace lumarix::localcloud {
namespace {

const std::string kContentSuffix = "-content";
const std::string kSavesSuffix = "-saves";
// Far beyond a player's one save file, and a folder below it at most.
constexpr std::int64_t kQuotaBytes = 16 << 20;
// Counts the file being uploaded: with 63 others it still fits, with 64 it is refused.
constexpr std::int64_t kMostObjects = 64;
constexpr std::ptrdiff_t kMostFolders = 1;
constexpr std::size_t kMaxPathBytes = 1024;

// The whole name must match, and the project found here decides which tokens Authorize accepts.
std::string ProjectOf(const std::string& bucket) {
    for (const std::string& project : {std::string(kProduction), std::string(kPreproduction)}) {
        if (bucket == project + kContentSuffix || bucket == project + kSavesSuffix) return project;
    }
    throw Refusal(kHttpNotFound, "BUCKET_NOT_FOUND");
}

/// The position just after the next `mark`.
std::size_t After(const std::string& text, const std::string& mark, std::size_t from = 0) {
    const std::size_t at = text.find(mark, from);
    if (at == std::string::npos) throw Refusal(kHttpBadRequest, "INVALID_MULTIPART");
    return at + mark.size();
}

/// The second part of a multipart body; the first only repeats the name.
std::string UploadedBytes(const Call& call) {
    const std::string type = call.Header("Content-Type");
    std::string boundary = type.substr(After(type, "boundary="));
    // The header may put the boundary in quotes, which are not part of the delimiter in the body.
    std::erase(boundary, '"');
    const std::string delimiter = "\r\n--" + boundary;

    const std::string& body = call.request.body;
    // The first boundary may open the body, with no line break before it, so it is sought without
    // one.
    const std::size_t metadata = After(body, "--" + boundary);
    const std::size_t start = After(body, "\r\n\r\n", After(body, delimiter, metadata));
    // After returns the position past the delimiter, so its length is taken off again: with start
    // 100 and a delimiter of 8 bytes at 150, 158 - 8 - 100 gives 50 bytes.
    return body.substr(start, After(body, delimiter, start) - delimiter.size() - start);
}

}  // namespace

Buckets::Buckets(Database& database, Accounts& accounts, const ContentFolder& content)
    : database(database), accounts(accounts), content(content) {}

HttpResponse Buckets::Download(const Call& call) {
    const auto [bucket, path] = Authorize(call, Access::Read);
    if (bucket.ends_with(kContentSuffix)) return content.Serve(path);
    const auto rows = database.Run("SELECT bytes FROM saves WHERE bucket = ? AND path = ?", {bucket, path});
    if (rows.empty()) throw Refusal(kHttpNotFound, "NOT_FOUND");
    return {kHttpOk, rows[0][0], ContentTypeOf(path)};
}

HttpResponse Buckets::Upload(const Call& call) {
    const auto [bucket, path] = Authorize(call, Access::Write);
    const std::string bytes = UploadedBytes(call);
    CheckQuota(bucket, path, std::ssize(bytes));
    // Stored as a blob, so that length(bytes) in CheckQuota counts bytes; for text it would count
    // characters and stop at a zero byte.
    database.Run("INSERT OR REPLACE INTO saves VALUES (?, ?, CAST(? AS BLOB))", {bucket, path, bytes});
    return Reply({{"bucket", bucket}, {"name", path}, {"size", std::to_string(bytes.size())}});
}

HttpResponse Buckets::Delete(const Call& call) {
    const auto [bucket, path] = Authorize(call, Access::Write);
    if (database.Run("DELETE FROM saves WHERE bucket = ? AND path = ? RETURNING 1", {bucket, path}).empty())
        throw Refusal(kHttpNotFound, "NOT_FOUND");
    return {kHttpNoContent};
}

// Only the saves bucket is written, and there the path begins with the player's own folder.
void Buckets::CheckQuota(const std::string& bucket, const std::string& path, std::int64_t size) {
    // Cuts after the second slash: Saves/u1/a/b.json gives Saves/u1/. The rest, a/b.json, has one
    // slash and passes; a/b/c.json has two and is refused.
    const std::string folder = path.substr(0, path.find('/', path.find('/') + 1) + 1);
    if (std::ranges::count(path.substr(folder.size()), '/') > kMostFolders)
        throw Refusal(kHttpForbidden, "PATH_TOO_DEEP");
    // The object's own path is left out because the upload replaces it, so a player at the limit
    // can still overwrite a save.
    const Database::Row others = database.Run(
        "SELECT COUNT(*), COALESCE(SUM(length(bytes)), 0) FROM saves "
        "WHERE bucket = ?1 AND substr(path, 1, length(?2)) = ?2 AND path != ?3",
        {bucket, folder, path})[0];
    if (std::stoll(others[0]) >= kMostObjects || std::stoll(others[1]) + size > kQuotaBytes)
        throw Refusal(kHttpForbidden, "QUOTA_EXCEEDED");
}

// What is left of the path reads BUCKET/o/OBJECT, or BUCKET/o with the object named in the query.
Buckets::Object Buckets::Authorize(const Call& call, Access access) {
    const std::string bucket = call.path.substr(0, call.path.find('/'));
    const std::string project = ProjectOf(bucket);
    const std::string user = accounts.Authenticate(project, call.Authorization("Firebase"));

    const std::string objects = bucket + "/o";
    // The added slashes let BUCKET/o and BUCKET/o/x through but not BUCKET/other.
    if (!(call.path + '/').starts_with(objects + '/')) throw Refusal(kHttpNotFound, "NOT_FOUND");
    // Decoded before the checks below, so they judge the name that is stored: Saves%2Fu1%2Fa.json
    // becomes Saves/u1/a.json.
    const std::string path =
        Bounded(call.path == objects ? Required(call.query, "name") : UrlDecode(call.path.substr(objects.size() + 1)),
                kMaxPathBytes, "name");

    // Any signed-in user may read content, and nobody may write it. In the saves bucket both
    // reading and writing need the user's own folder, whose closing slash keeps u1 out of u12.
    const bool isAllowed =
        bucket.ends_with(kContentSuffix) ? access == Access::Read : path.starts_with("Saves/" + user + '/');
    if (!isAllowed || !StaysInside(path)) throw Refusal(kHttpForbidden, "PERMISSION_DENIED");
    return {bucket, path};
}

}  // namespace lumarix::localcloud
