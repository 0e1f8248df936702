#pragma once

#include "core/errors/decode_error.h"
#include "core/errors/message_error.h"
#include "core/errors/state_error.h"

#include <exception>
#include <optional>
#include <QByteArray>
#include <QJsonObject>
#include <QString>

namespace velmora {

// What went wrong with a request, as far as the HTTP client can tell.
enum class HttpErrorKind {
    BadResponse,     // an answer with a status outside 200..299; carries status and body
    ConnectTimeout,  // no connection within the connect time-out
    ReceiveTimeout,  // the answer did not arrive within the receive time-out
    AnswerTooLarge,  // the answer is longer than the client holds in memory (maxAnswerBytes)
    ConnectionError, // no connection (refused, host not found, reset, TLS failure)
    Cancel,          // cancelled by the caller or by a company switch
    Unknown,
};

// The one failure type of the HTTP client. Pages catch it and map it to a Turkish message.
class HttpError : public std::exception {
public:
    HttpError(HttpErrorKind kind, QString message, int status = 0, QByteArray body = {},
              bool hasResponse = false);

    static HttpError badResponse(int status, QByteArray body);
    static HttpError cancelled(QString message);

    HttpErrorKind kind() const { return m_kind; }
    const QString& message() const { return m_message; }
    // Whether an answer arrived at all (bad answers always carry one).
    bool hasResponse() const { return m_hasResponse; }
    int status() const { return m_status; }
    const QByteArray& body() const { return m_body; }
    // The answer's body when it is a JSON object, else nothing.
    std::optional<QJsonObject> jsonObjectBody() const;

    // A copy of this failure as a cancellation with another text, keeping the answer.
    HttpError asCancellation(const QString& message) const;
    // The same failure without the answer.
    HttpError withoutResponse() const;

    const char* what() const noexcept override { return m_what.constData(); }

private:
    HttpErrorKind m_kind;
    QString m_message;
    int m_status = 0;
    QByteArray m_body;
    bool m_hasResponse = false;
    QByteArray m_what;
};

QString httpErrorKindName(HttpErrorKind kind);

// The text form of any caught failure, for places that show an error as it is.
QString errorText(const std::exception_ptr& error);

} // namespace velmora
