/*
 * Builds the HTTP client's failures, derives altered copies of them and turns caught exceptions
 * into text. Each failure keeps its message twice, as a QString and as the UTF-8 bytes that what()
 * points into, so code that changes one must change both. The copying methods leave the failure
 * they are called on untouched.
 */
#include "core/network/http_error.h"

#include <QJsonDocument>
#include <QJsonParseError>

namespace velmora {

// m_what is declared after m_message, so it encodes the member already filled, not the moved-from
// parameter. A BadResponse counts as answered even when `hasResponse` is left false.
HttpError::HttpError(HttpErrorKind kind, QString message, int status, QByteArray body,
                     bool hasResponse)
    : m_kind(kind)
    , m_message(std::move(message))
    , m_status(status)
    , m_body(std::move(body))
    , m_hasResponse(hasResponse || kind == HttpErrorKind::BadResponse)
    , m_what(m_message.toUtf8())
{
}

HttpError HttpError::badResponse(int status, QByteArray body)
{
    return HttpError(HttpErrorKind::BadResponse,
                     QStringLiteral("The service answered with status %1").arg(status), status,
                     std::move(body), true);
}

HttpError HttpError::cancelled(QString message)
{
    return HttpError(HttpErrorKind::Cancel, std::move(message));
}

std::optional<QJsonObject> HttpError::jsonObjectBody() const
{
    if (!m_hasResponse || m_body.isEmpty())
        return std::nullopt;
    QJsonParseError parseError{};
    const auto document = QJsonDocument::fromJson(m_body, &parseError);
    // Valid JSON that is not an object, such as [1], gives nothing too.
    if (parseError.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    return document.object();
}

HttpError HttpError::asCancellation(const QString& message) const
{
    HttpError copy = *this;
    copy.m_kind = HttpErrorKind::Cancel;
    copy.m_message = message;
    copy.m_what = message.toUtf8();
    return copy;
}

HttpError HttpError::withoutResponse() const
{
    // The kind and message stay, so a stripped BadResponse still has that kind but reports no
    // response and status 0.
    HttpError copy = *this;
    copy.m_hasResponse = false;
    copy.m_status = 0;
    copy.m_body.clear();
    return copy;
}

QString httpErrorKindName(HttpErrorKind kind)
{
    switch (kind) {
    case HttpErrorKind::BadResponse:
        return QStringLiteral("bad response");
    case HttpErrorKind::ConnectTimeout:
        return QStringLiteral("connect time-out");
    case HttpErrorKind::ReceiveTimeout:
        return QStringLiteral("receive time-out");
    case HttpErrorKind::AnswerTooLarge:
        return QStringLiteral("answer too large");
    case HttpErrorKind::ConnectionError:
        return QStringLiteral("connection error");
    case HttpErrorKind::Cancel:
        return QStringLiteral("cancelled");
    case HttpErrorKind::Unknown:
        break;
    }
    return QStringLiteral("unknown");
}

QString errorText(const std::exception_ptr& error)
{
    // `error` must hold an exception, as rethrowing a null pointer is undefined. The first
    // matching handler wins, so HttpError, itself a std::exception, has to come before the general
    // one.
    try {
        std::rethrow_exception(error);
    } catch (const HttpError& e) {
        return e.message();
    } catch (const DecodeError& e) {
        return e.message();
    } catch (const StateError& e) {
        return e.message();
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return QStringLiteral("Unknown error");
    }
}

} // namespace velmora
