#pragma once

#include <optional>
#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <utility>
#include <variant>

namespace velmora {

// Query parameters in the order they are sent (the company key goes first where a call has it).
using QueryParams = QList<std::pair<QString, QString>>;
using HeaderList = QList<std::pair<QByteArray, QByteArray>>;

// A yes-or-no query value as the service reads it.
inline QString queryFlag(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

struct MultipartPart {
    QString name;
    QByteArray data;
    QString fileName;    // set for file parts
    QString contentType; // set for file parts; plain fields leave it empty
};
using MultipartBody = QList<MultipartPart>;

// Whether `bytes` may stand in a header line as a name or value: no control characters (a CR or
// LF would end the line and start a header of its own).
bool isSafeHeaderValue(QByteArrayView bytes);

struct ApiRequest {
    QByteArray method = "GET";
    QString path; // relative to the base address, ids already encoded as path segments
    QueryParams query;
    HeaderList headers;
    std::variant<std::monostate, QJsonValue, MultipartBody> body;
    // The caller reads the answer from its bytes with a reader of its own (a text of its own
    // reader, a file): the client does not read a large one as JSON first and hands the bytes
    // over whatever they hold (see ApiClient::kParseOnWorkerBytes).
    bool readsItsOwnAnswer = false;

    QByteArray header(const QByteArray& name) const;
    bool hasHeader(const QByteArray& name) const;
    void setHeader(const QByteArray& name, const QByteArray& value);
    void removeHeader(const QByteArray& name);
};

struct ApiResponse {
    int status = 0;
    HeaderList headers;
    // The answer's bytes; none once the client has read a large answer as a JSON object or
    // array on a worker (parsedJson holds it then). A request that reads its own answer
    // (ApiRequest::readsItsOwnAnswer) always keeps them.
    QByteArray body;
    // The body already read as JSON (undefined when it is none), for a large answer that the
    // client read on a worker thread; json() reads the body itself otherwise.
    std::optional<QJsonValue> parsedJson = {};

    QByteArray header(const QByteArray& name) const;
    // The body as JSON; an empty or non-JSON body reads as undefined.
    QJsonValue json() const;
    static QJsonValue readJson(const QByteArray& body);
    // The body as a JSON object or array; anything else throws DecodeError.
    QJsonObject object() const;
    QJsonArray array() const;
    // The service's "none": no body at all, or the JSON text null.
    bool hasNoBody() const;
    bool isNull() const;
    // As object() and array(), but none (no body or null) reads as an empty object or array.
    QJsonObject objectOrEmpty() const;
    QJsonArray arrayOrEmpty() const;
};

} // namespace velmora
