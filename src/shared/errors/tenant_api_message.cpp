#include "shared/errors/tenant_api_message.h"

#include "core/network/http_error.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>

using namespace Qt::StringLiterals;

namespace velmora {

namespace {

const QString kFallback = u"İşlem tamamlanamadı. Bağlantıyı kontrol edip tekrar deneyin."_s;

// How a JSON value reads as text: texts as they are, whole numbers without a fraction,
// objects and lists as compact JSON.
QString textForm(const QJsonValue& value)
{
    switch (value.type()) {
    case QJsonValue::String:
        return value.toString();
    case QJsonValue::Bool:
        return value.toBool() ? u"true"_s : u"false"_s;
    case QJsonValue::Double: {
        const double number = value.toDouble();
        if (number == static_cast<double>(static_cast<qint64>(number)))
            return QString::number(static_cast<qint64>(number));
        return QString::number(number, 'g', QLocale::FloatingPointShortest);
    }
    case QJsonValue::Array:
        return QString::fromUtf8(QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact));
    case QJsonValue::Object:
        return QString::fromUtf8(QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact));
    case QJsonValue::Null:
        return u"null"_s;
    case QJsonValue::Undefined:
        break;
    }
    return {};
}

QString detailText(const QJsonValue& detail)
{
    if (!detail.isArray())
        return textForm(detail);
    QStringList parts;
    for (const auto& element : detail.toArray()) {
        const QJsonValue message = element.isObject() ? element.toObject().value(u"msg")
                                                      : QJsonValue(QJsonValue::Undefined);
        const bool hasMessage = !message.isUndefined() && !message.isNull();
        parts.append(textForm(hasMessage ? message : element));
    }
    return parts.join(u'\n');
}

} // namespace

QString tenantApiMessage(const HttpError& error)
{
    // A cancellation may still carry the answer of the request it cancelled; that answer
    // belongs to a company that is no longer shown.
    if (error.kind() == HttpErrorKind::Cancel)
        return kFallback;
    const auto body = error.jsonObjectBody();
    if (!body)
        return kFallback;
    const QJsonValue detail = body->value(u"detail");
    if (detail.isUndefined() || detail.isNull())
        return kFallback;
    const QString text = detailText(detail);
    // A blank detail would show an empty error line, which reads as success.
    return text.trimmed().isEmpty() ? kFallback : text;
}

QString tenantApiMessage(const std::exception_ptr& error)
{
    if (!error)
        return kFallback;
    try {
        std::rethrow_exception(error);
    } catch (const HttpError& httpError) {
        return tenantApiMessage(httpError);
    } catch (...) {
        return kFallback;
    }
}

} // namespace velmora
