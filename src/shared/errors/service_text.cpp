/*
 * Turns a service's JSON message value into text and cuts text to a length a screen can take.
 * serviceDetailText picks the message of each list element and leaves single values to textForm;
 * shownServiceText works on finished text, so it comes second.
 */
#include "shared/errors/service_text.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace velmora {

namespace {

// 2^63: the first whole number a qint64 cannot hold. Doubles below it convert exactly.
constexpr double kInt64Limit = 9223372036854775808.0;

// The text form of one JSON value, lists included as compact JSON.
std::optional<QString> textForm(const QJsonValue& value)
{
    switch (value.type()) {
    case QJsonValue::String:
        return value.toString();
    case QJsonValue::Bool:
        return value.toBool() ? u"true"_s : u"false"_s;
    case QJsonValue::Double: {
        const double number = value.toDouble();
        // The lower bound is inclusive because -2^63 fits a qint64, while 2^63 does not.
        if (number >= -kInt64Limit && number < kInt64Limit) {
            const auto whole = static_cast<qint64>(number);
            // 150.0 survives the round trip and prints as "150"; 1.5 becomes 1, differs, and keeps
            // its fraction.
            if (static_cast<double>(whole) == number)
                return QString::number(whole);
            return QString::number(number, 'g', QLocale::FloatingPointShortest);
        }
        // Converting such a number to qint64 is undefined; it is no message anyway.
        return std::nullopt;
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
    return std::nullopt;
}

} // namespace

std::optional<QString> serviceDetailText(const QJsonValue& value)
{
    // Caught here, so textForm's "null" arises only for list elements.
    if (value.isNull() || value.isUndefined())
        return std::nullopt;
    if (!value.isArray())
        return textForm(value);
    QStringList parts;
    for (const auto& element : value.toArray()) {
        const QJsonValue message = element.isObject() ? element.toObject().value(u"msg")
                                                      : QJsonValue(QJsonValue::Undefined);
        const bool hasMessage = !message.isUndefined() && !message.isNull();
        // An element without a text form, such as 1e300, is skipped and leaves no blank line.
        if (const auto part = textForm(hasMessage ? message : element))
            parts.append(*part);
    }
    // An empty list gives an empty text, not nullopt.
    return parts.join(u'\n');
}

QString shownServiceText(const QString& text)
{
    if (text.size() <= kMaxServiceTextLength)
        return text;
    qsizetype kept = kMaxServiceTextLength - 1; // room for the ellipsis
    // With a limit of 500, kept is 499; a high surrogate at index 498 would lose its partner, so
    // 498 units stay.
    if (text.at(kept - 1).isHighSurrogate())
        --kept;
    return text.left(kept) + u'…';
}

} // namespace velmora
