/*
 * Downloads the content files that the remote map names and the local folder lacks, and deletes
 * files on request. A sync compares the map's names with the folder, gets presigned links in
 * batches and then downloads the files one after another. It takes the names from GameManager's
 * content map and needs InternetConnectionManager's IsOnline, without which a download is turned
 * down. A failure of one name, batch or file is logged and the rest go on.
 */
#include "services/content/CloudflarePlugin.h"

#include <algorithm>

#include "core/flow/GameManager.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Strings.h"
#include "platform/Device.h"
#include "platform/Http.h"
#include "platform/Url.h"
#include "services/cloud/ServiceScreens.h"
#include "services/connectivity/InternetConnectionManager.h"
#include "services/content/DownloadFolder.h"
#include "services/content/LinkService.h"

namespace lumarix {
namespace {

using Path = std::filesystem::path;
using Names = std::vector<std::string>;
using Links = std::vector<PresignedUrlFileInfo>;

constexpr const char* kFolder = "Content";

Path LocalFolder() { return Device::Instance->facts.dataFolder / kFolder; }

Names MappedNames() {
    Names names;
    for (const auto& [content, fileName] : GameManager::Instance->CurrentRemoteContentMap) names.push_back(fileName);
    return names;
}

// Compares by name only: a file already in the folder counts as present whatever it holds, so new
// content needs a new name.
Names MissingNames() {
    Names missing;
    for (const std::string& name : MappedNames()) {
        // The name is appended to the folder's path, and in std::filesystem an absolute name would
        // replace that path altogether.
        if (!IsPlainName(name))
            Log::Error("[R2] Skipping {0}: not a plain file name", name);
        else if (!Exists(LocalFolder() / name))
            missing.push_back(name);
    }
    return missing;
}

RoutineOf<Links> CollectLinks(Names names) {
    constexpr size_t kSlice = LinkService::kMostFilesInABatch;
    Links links;
    for (size_t first = 0; first < names.size(); first += kSlice) {
        // min() keeps the last slice within the list: if a slice held 20, 45 names would go out as
        // 20, 20 and 5.
        const Names slice(names.begin() + first, names.begin() + std::min(first + kSlice, names.size()));
        const auto batch = co_await LinkService::GetPresignedURLsBatch(kFolder, slice);
        if (batch)
            links.insert(links.end(), batch->files.begin(), batch->files.end());
        else
            Log::Error("[R2] Failed to get presigned URLs for batch {0}", first / kSlice + 1);
    }
    co_return links;
}

RoutineOf<bool> DownloadCoroutine(std::string url, Path pathToFile, bool showProgress) {
    // Asked anew for each file, so losing the connection midway turns down the files still to
    // come.
    if (!InternetConnectionManager::Instance->IsOnline) co_return false;
    if (!CreateDirectory(LocalFolder())) {
        ServiceScreens::ShowMessage(MessageType::LowSpace);
        // The query is left out of the log, since a presigned link carries its signature there.
        Log::Warning("Can't download {0}! Phone available disk space lower than 30mb", WithoutQuery(url));
        co_return false;
    }
    Log::Info("Start download file: {0} to path: {1}", WithoutQuery(url), pathToFile.string());
    HttpRequest request;
    request.url = url;
    request.saveTo = pathToFile;
    if (showProgress)
        request.onProgress = [name = pathToFile.filename().string()](float share) {
            // A share of 0.42 is logged as 42%.
            Log::Info("[R2] {0} Download progress: {1:.0f}%", name, share * 100);
        };
    const HttpResponse response = co_await Http::Instance->Send(request);
    if (!response.IsSuccess())
        Log::Report("Download failed: {0} {1} for url: {2}", response.status, response.ErrorText(), WithoutQuery(url));
    co_return response.IsSuccess();
}

/// False when the service gave no link at all.
RoutineOf<bool> DownloadAll(Names names, bool showProgress) {
    Log::Info("[R2] Files to download: {0}", names.size());
    const Links links = co_await CollectLinks(names);
    if (links.empty()) {
        Log::Error("[R2] Failed to get any presigned URLs");
        co_return false;
    }
    Log::Info("[R2] Got {0} presigned URLs", links.size());
    for (const PresignedUrlFileInfo& link : links) {
        // The name in the answer becomes a path, so it must be one of ours.
        if (!link.error.empty() || std::ranges::count(names, link.filename) == 0) {
            Log::Error("[R2] Skipping {0}: {1}", link.file, link.error.empty() ? "not asked for" : link.error);
            continue;
        }
        const Path file = LocalFolder() / link.filename;
        // Awaiting inside the loop keeps it to one download at a time.
        const bool isSuccess = co_await DownloadCoroutine(link.url, file, showProgress);
        Log::Info("[R2] {0} Remote file {1} downloaded: {2}", TrueOrFalse(isSuccess), link.filename, file.string());
    }
    // True means that links came, not that each file arrived; DownloadCoroutine() reports single
    // failures itself.
    co_return true;
}

Routine Synchronise(bool showProgress, Action onComplete) {
    Stopwatch stopwatch;
    stopwatch.Start();
    Log::Info("[R2] Remote files download started. Total files: {0}", MappedNames().size());
    const Names missing = MissingNames();
    bool isFinished = true;
    if (missing.empty())
        Log::Info("[R2] All files already exist locally. Nothing to download.");
    else
        isFinished = co_await DownloadAll(missing, showProgress);
    if (isFinished)
        Log::Info("[R2] Remote files download finished. Total time: {0:.0f} ms", stopwatch.Seconds() * 1000);
    // Reached also when nothing was missing or no link came, so a caller that waits for it can go
    // on.
    Invoke(onComplete);
}

// Works on the files directly in the folder and leaves subfolders alone. An empty `kept` spares no
// file, which is how DeleteAllContent() uses it.
void DeleteAllBut(const Names& kept, std::string_view logLabel) {
    if (!CreateDirectory(LocalFolder())) return;
    std::error_code error;
    // Given an error code, the iterator does not throw on a folder it can't open but equals the
    // end, so the loop is skipped.
    for (const auto& entry : std::filesystem::directory_iterator(LocalFolder(), error)) {
        const std::string name = entry.path().filename();
        if (entry.is_directory(error) || std::ranges::count(kept, name) > 0) continue;
        if (std::filesystem::remove(entry, error))
            Log::Info("{0}: {1}", logLabel, name);
        else
            Log::Warning("Delete failed {0}: {1}", name, error.message());
    }
}

}  // namespace

void CloudflarePlugin::DownloadRemoteContentFiles(bool showProgress, Action onComplete) {
    syncHandle.Start(Synchronise(showProgress, std::move(onComplete)));
}

// An empty content map keeps nothing, so the map has to be filled before this call or every file
// goes.
void CloudflarePlugin::DeleteOldContent() const { DeleteAllBut(MappedNames(), "Deleted old content"); }

void CloudflarePlugin::DeleteAllContent() const { DeleteAllBut({}, "Deleted"); }

}  // namespace lumarix
