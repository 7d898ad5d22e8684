#include "platform/cloud/Network.h"

#include "engine/Clock.h"
#include "engine/Files.h"
#include "engine/Resources.h"
#include "engine/Worker.h"
#include "platform/Settings.h"
#include "platform/Url.h"

namespace lumarix {
namespace {

int64_t UnixNow() { return std::chrono::floor<std::chrono::seconds>(Clock::Now()).time_since_epoch().count(); }

HttpResponse Broken(const char* error) { return {.error = error}; }

/// Does with the cloud's answer what a network client would.
HttpResponse Deliver(const HttpRequest& request, HttpResponse response) {
    if (!response.IsSuccess()) return response;
    if (request.maxBytes > 0 && response.body.size() > request.maxBytes) return Broken(kAnswerTooLarge);
    if (!request.saveTo.empty() && !WriteFile(request.saveTo, std::exchange(response.body, {})))
        return Broken(kFileNotWritten);
    return response;
}

HttpResponse CutShort(HttpResponse response) {
    response.body.resize(response.body.size() / 2);
    response.error = "The connection was closed";
    return response;
}

}  // namespace

Network::Network(const std::filesystem::path& cloudFolder, const std::filesystem::path& contentFolder, bool isAttended)
    : cloud(cloudFolder, contentFolder.empty() ? Resources::Folder().parent_path() / "content" : contentFolder,
            [this] { return cloudTime.load(); }),
      embeddedOrigin(OriginOf(Settings::Text("cloud.embeddedUrl"))),
      real(isAttended) {}

Network::~Network() { Worker::Instance->WaitUntilIdle(); }

Future<HttpResponse> Network::Send(HttpRequest request) {
    Fault fault = interfere ? interfere(request) : Fault();
    // An address can come from outside, and Qt would also open a local file.
    fault.isUnreachable |= !isOn || !(request.url.starts_with("http://") || request.url.starts_with("https://"));
    return Launch(Exchange(std::move(request), fault));
}

RoutineOf<HttpResponse> Network::Exchange(HttpRequest request, Fault fault) {
    if (request.timeoutSeconds > 0 && fault.delay >= request.timeoutSeconds) {
        co_await Seconds(request.timeoutSeconds);
        co_return Broken("The request timed out");
    }
    if (fault.delay > 0 || fault.isUnreachable || fault.status != 0) co_await Seconds(fault.delay);
    if (fault.isUnreachable) co_return Broken("The network is unreachable");
    if (fault.status != 0) co_return HttpResponse{fault.status, fault.body};

    const bool isEmbedded = OriginOf(request.url) == embeddedOrigin;
    const Future<HttpResponse> answer = isEmbedded ? AskEmbedded(request, fault.isCutShort) : real.Send(request);
    co_await NextFrame();
    const HttpResponse response = co_await answer;
    if (isEmbedded && request.onProgress && response.IsSuccess()) request.onProgress(1);
    co_return response;
}

Future<HttpResponse> Network::AskEmbedded(const HttpRequest& request, bool isCutShort) {
    return Worker::Run([this, request, isCutShort, now = UnixNow()] {
        cloudTime = now;
        const HttpResponse response = cloud.Handle(request);
        return Deliver(request, isCutShort ? CutShort(response) : response);
    });
}

}  // namespace lumarix
