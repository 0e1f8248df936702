#pragma once

#include "core/network/api_request.h"
#include "core/network/http_error.h"

#include <functional>
#include <optional>
#include <QByteArray>
#include <QString>
#include <QUrl>
#include <variant>

class QObject;

namespace velmora {

// A request as it goes on the wire: the client has added its headers and checked them.
struct HttpOutgoing {
    QByteArray method;
    QUrl url;
    HeaderList headers;
    // JSON text, sent as application/json, or a form.
    std::variant<std::monostate, QByteArray, MultipartBody> body;
    // Certificates (PEM) trusted for this request besides the system's.
    QByteArray extraCaCertificates;
    // An answer the starting side takes whole (not streamed) and holds up to this many bytes:
    // the transport makes room for the length it announces, up to that, at once. 0: none.
    qint64 answerRoom = 0;
};

// Why an exchange broke off before its answer arrived whole.
struct TransportFailure {
    HttpErrorKind kind = HttpErrorKind::Unknown;
    QString text;
};

// What an exchange reports, each on the thread that started it, from the event loop.
struct HttpExchangeEvents {
    std::function<void()> requestSent;  // the whole request is on the wire
    std::function<void()> bodySending;  // a piece of the request's body went out
    std::function<void()> headArrived;  // the answer's status and headers
    std::function<void()> bodyArriving; // more of the answer's body can be read
    std::function<void(qint64 received, qint64 total)> downloadProgress;
    std::function<void()> finished; // always, and last
};

// One request and its answer.
class HttpExchange {
public:
    virtual ~HttpExchange() = default;

    // Lives exactly as long as the exchange: a parent and a context for what belongs to it.
    virtual QObject* context() = 0;
    virtual bool isRunning() const = 0;
    // Whether the transport has seen the exchange fail; it finishes on its own then.
    virtual bool hasFailed() const = 0;
    // Breaks the exchange off; `finished` follows.
    virtual void abort() = 0;

    // The answer's status, once its head arrived.
    virtual std::optional<int> status() const = 0;
    // The answer's Content-Length, once its head arrived and where it has one.
    virtual std::optional<qint64> announcedLength() const = 0;
    virtual HeaderList headers() const = 0;
    // What has arrived of the body and not been taken yet.
    virtual qint64 bytesAvailable() const = 0;
    // Takes what has arrived of the body, or drops it.
    virtual QByteArray readAll() = 0;
    virtual void skipAvailable() = 0;

    // Once finished: why the exchange broke off, or nothing when an answer arrived whole,
    // whatever its status. A request with a body is never sent twice: a connection that ends
    // before the answer fails the exchange instead.
    virtual std::optional<TransportFailure> breakage() const = 0;

    // Ends the exchange's life on a later turn of the event loop (it may be finishing now).
    virtual void release() = 0;
};

// The HTTP stack under ApiClient. Redirects are never followed: a 3xx is an answer like any
// other. The network library lives in a library of its own, loaded with the first request or
// when a request is about to come, so that a start that sends none does not pay for it.
class HttpTransport {
public:
    static constexpr const char* kServiceName = "http_transport";

    virtual ~HttpTransport() = default;

    // Sends `request`. The exchange belongs to `owner`: deleting the owner aborts it, and its
    // events never fire again. Nothing means the request could not be started at all.
    virtual HttpExchange* start(HttpOutgoing request, HttpExchangeEvents events,
                                QObject* owner) = 0;
    // Readies the stack off the UI thread ahead of a request; the default does nothing.
    virtual void prepare() {}
};

} // namespace velmora
