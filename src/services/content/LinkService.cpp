/*
 * Asks a web worker for presigned links to stored files, either for one file or for a batch. Both
 * public calls build object keys from folder and name and pass them to Ask, which refreshes the
 * auth token, sends the request and returns the parsed answer. Failures inside Ask come back as
 * JSON that is not an object, and the callers turn that into nullopt. Fields missing from a good
 * answer become empty or zero instead of failing the call.
 */
#include "services/content/LinkService.h"

#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Strings.h"
#include "platform/Http.h"
#include "platform/Settings.h"
#include "platform/Url.h"
#include "services/accounts/FirebaseAuthenticationPlugin.h"
#include "services/cloud/FirebasePlugin.h"

namespace lumarix::LinkService {
namespace {

struct RequestKind {
    const char* parameter;
    double timeoutSeconds;
    const char* nameInLog;
};

constexpr RequestKind kBatch{"files", 60, "Batch worker"};
constexpr RequestKind kSingle{"file", 30, "Worker"};

std::string WorkerUrl() {
    const std::string& project = FirebasePlugin::Instance->GetFirebaseApp().Options.ProjectId;
    std::string environment = "prod";
    // The environment stays prod unless the project id equals a configured one. If both ids
    // matched, preprod would win, being compared last.
    for (const std::string other : {"dev", "preprod"})
        if (project == Settings::Text("cloud." + other + ".projectId")) environment = other;
    Log::Info("[R2] Using {0} Worker URL", ToUpper(environment));
    return Settings::Text("cloud." + environment + ".workerUrl");
}

/// Empty when the answer lacks it, or has something else in its place.
template <class Value>
Value Field(const Json& answer, const char* name) {
    try {
        return answer.at(name).get<Value>();
    } catch (const Json::exception&) {
        return Value();
    }
}

PresignedUrlFileInfo ToFileInfo(const Json& answer) {
    const auto text = [&](const char* name) { return Field<std::string>(answer, name); };
    return {text("file"),        text("url"),  text("filename"), Field<int64_t>(answer, "size"),
            text("contentType"), text("error")};
}

/// No object when the request failed.
RoutineOf<Json> Ask(RequestKind kind, std::string keys) {
    FirebaseAuthenticationPlugin& authentication = *FirebaseAuthenticationPlugin::Instance;
    // The refresh has to finish before the token is read, since the header below is built from
    // whatever AuthToken then holds.
    co_await authentication.UpdateAuthTokenCoroutine();
    if (authentication.AuthToken.empty()) {
        Log::Error("[R2] AuthToken is null after refresh attempt");
        co_return nullptr;
    }
    if (keys.empty()) {
        Log::Error("[R2] File list is empty");
        co_return nullptr;
    }

    HttpRequest request;
    // The keys are encoded together as a single parameter value, after they have been joined.
    request.url = fmt::format("{0}/?{1}={2}", WorkerUrl(), kind.parameter, UrlEncode(keys));
    request.headers["Authorization"] = "Bearer " + authentication.AuthToken;
    request.timeoutSeconds = kind.timeoutSeconds;
    const HttpResponse response = co_await Http::Instance->Send(request);
    // With exceptions turned off, a malformed body yields a discarded value, which is no object
    // either, so callers need just one test.
    if (response.IsSuccess()) co_return Json::parse(response.body, nullptr, false);

    // A good answer that broke off holds signed links, which stay out of the log.
    Log::Error("[R2] {0} error ({1}): {2}\n{3}", kind.nameInLog, response.status, response.ErrorText(),
               response.status >= kHttpBadRequest ? response.body : "");
    co_return nullptr;
}

}  // namespace

RoutineOf<std::optional<PresignedUrlBatchResponse>> GetPresignedURLsBatch(std::string r2Folder,
                                                                          std::vector<std::string> fileNames) {
    // The vector is this routine's own copy, so the names can be changed in place. Folder a with x
    // and y asks for a/x,a/y; an empty list gives empty keys, which Ask turns down.
    for (std::string& name : fileNames) name = r2Folder + '/' + name;
    const Json answer = co_await Ask(kBatch, Join(fileNames, ","));
    if (!answer.is_object()) co_return std::nullopt;
    const auto files = answer.find("files");
    const bool hasFiles = files != answer.end() && files->is_array();
    // An answer without its list is still counted in the log, as no number at all.
    Log::Info("[R2] Got {0} presigned URLs", hasFiles ? std::to_string(files->size()) : "");
    if (!hasFiles) co_return std::nullopt;

    PresignedUrlBatchResponse batch;
    // Entries that carry an error are kept, so a batch can hold files without a link, and callers
    // have to look at each one.
    for (const Json& entry : *files) batch.files.push_back(ToFileInfo(entry));
    batch.expiresIn = Field<int>(answer, "expiresIn");
    co_return batch;
}

RoutineOf<std::optional<PresignedUrlResponse>> GetPresignedURL(std::string r2Folder, std::string fileName) {
    const Json answer = co_await Ask(kSingle, r2Folder + '/' + fileName);
    if (!answer.is_object()) co_return std::nullopt;
    Log::Info("[R2] Got presigned URL for: {0}", fileName);
    // The first initializer fills the inherited file fields; expiresIn is 0 if the answer lacks
    // it.
    const PresignedUrlResponse link{ToFileInfo(answer), Field<int>(answer, "expiresIn")};
    co_return link;
}

}  // namespace lumarix::LinkService
