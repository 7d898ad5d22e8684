#include "platform/cloud/FormReports.h"

#include "platform/Http.h"
#include "platform/Outbox.h"
#include "platform/Url.h"

namespace lumarix {
namespace {

constexpr int kRedirectLimit = 5;
constexpr double kTimeoutSeconds = 30;

}  // namespace

Future<HttpResponse> FormReports::Submit(const std::string& endpoint, const std::string& summary) {
    Outbox::Note("report", "Summary", {{"Summary", summary}});
    HttpRequest request = HttpRequest::Post(endpoint, kFormType, EncodeForm({{"Summary", summary}}));
    request.redirectLimit = kRedirectLimit;
    request.timeoutSeconds = kTimeoutSeconds;
    return Http::Instance->Send(std::move(request));
}

}  // namespace lumarix
