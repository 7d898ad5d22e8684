/*
 * Sends requests through Qt's network manager and answers with a future. Each reply gets a
 * Transfer as its child, which collects the body in memory or in a file and resolves the promise
 * when the reply finishes. Every ending goes through Finish, an abort included, and Finish also
 * schedules the deletion of both objects. Unattended, Send runs an event loop until that deletion,
 * so the future it returns is already resolved.
 */
#include "platform/desktop/QtHttp.h"

#include <QEventLoop>
#include <QMetaEnum>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSaveFile>

namespace lumarix {
namespace {

constexpr int kMillisecondsPerSecond = 1000;

QNetworkRequest ToQt(const HttpRequest& request) {
    QNetworkRequest converted(QUrl::fromEncoded(QByteArray::fromStdString(request.url)));
    for (const auto& [name, value] : request.headers) converted.setRawHeader(name.c_str(), value.c_str());
    converted.setMaximumRedirectsAllowed(request.redirectLimit);
    // Qt wants whole milliseconds: 2.5 seconds become 2500.
    converted.setTransferTimeout(static_cast<int>(request.timeoutSeconds * kMillisecondsPerSecond));
    return converted;
}

/// Gathers one reply, and dies with it.
class Transfer final : public QObject {
public:
    Transfer(QNetworkReply& reply, const HttpRequest& request) : QObject(&reply), reply(reply), request(request) {
        connect(&reply, &QNetworkReply::readyRead, this, &Transfer::Receive);
        connect(&reply, &QNetworkReply::finished, this, &Transfer::Finish);
        connect(&reply, &QNetworkReply::downloadProgress, this, [this](qint64 done, qint64 total) {
            // Qt reports a total of -1 when the length is unknown; no progress is passed on then.
            if (this->request.onProgress && total > 0) this->request.onProgress(float(done) / float(total));
        });
    }

    const Promise<HttpResponse> promise;

private:
    int Status() const { return reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(); }
    // The body of an error status goes to the response instead, so an error page does not end up
    // in the file.
    bool GoesToFile() const { return !request.saveTo.empty() && Status() < kHttpBadRequest; }
    bool OpenFile() { return file.isOpen() || file.open(QIODevice::WriteOnly); }

    void Receive() {
        const QByteArray bytes = reply.readAll();
        received += bytes.size();
        // A maxBytes of 0 means no limit. The chunk that crosses the limit is dropped, not stored.
        if (request.maxBytes > 0 && received > request.maxBytes) return Abort(kAnswerTooLarge);
        if (!GoesToFile()) {
            response.body.append(bytes.data(), bytes.size());
        } else if (!OpenFile() || file.write(bytes) != bytes.size()) {
            Abort(kFileNotWritten);
        }
    }

    void Abort(const char* reason) {
        // Set before the abort, because abort() emits finished and Finish runs within that call;
        // there, a reason already present is kept over Qt's own error.
        response.error = reason;
        reply.abort();
    }

    void Finish() {
        response.status = Status();
        response.contentType = reply.header(QNetworkRequest::ContentTypeHeader).toString().toStdString();
        // Qt's own error text quotes the address.
        if (response.error.empty() && reply.error() != QNetworkReply::NoError && response.status < kHttpBadRequest)
            response.error = QMetaEnum::fromType<QNetworkReply::NetworkError>().valueToKey(reply.error());
        // An empty body never reached Receive, so the file may have to be opened here. QSaveFile
        // writes to a temporary file and replaces the target only at commit; without it, an
        // earlier file stays as it was.
        if (response.IsSuccess() && GoesToFile() && !(OpenFile() && file.commit())) response.error = kFileNotWritten;
        promise.Resolve(std::move(response));
        // Deletion must wait for the event loop, as this runs inside a signal of the reply, and
        // the reply owns this object.
        reply.deleteLater();
    }

    QNetworkReply& reply;
    const HttpRequest request;
    QSaveFile file{QString::fromStdString(request.saveTo)};
    HttpResponse response;
    size_t received = 0;
};

}  // namespace

QtHttp::QtHttp(bool isAttended) : isAttended(isAttended) {}

QtHttp::~QtHttp() = default;

Future<HttpResponse> QtHttp::Send(const HttpRequest& request) {
    if (!manager) manager = std::make_unique<QNetworkAccessManager>();
    QNetworkReply* const reply = request.method == "GET"
                                     ? manager->get(ToQt(request))
                                     : manager->sendCustomRequest(ToQt(request), request.method.c_str(),
                                                                  QByteArray::fromStdString(request.body));
    const Future<HttpResponse> answer = (new Transfer(*reply, request))->promise.GetFuture();
    if (!isAttended) {
        QEventLoop loop;
        // The reply is destroyed only after Finish has resolved the promise, so this signal marks
        // the true end.
        QObject::connect(reply, &QObject::destroyed, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return answer;
}

}  // namespace lumarix
