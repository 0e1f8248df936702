#include "features/auth/domain/sign_in_messages.h"

#include "core/network/http_error.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QRegularExpression>

namespace velmora {

namespace {

using namespace Qt::StringLiterals;

// The text form of a JSON value the way the service's message is shown.
QString textOf(const QJsonValue& value)
{
    if (value.isString())
        return value.toString();
    if (value.isDouble())
        return QString::number(value.toDouble());
    if (value.isBool())
        return value.toBool() ? u"true"_s : u"false"_s;
    return QString::fromUtf8(QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact))
        .mid(1)
        .chopped(1);
}

// The body's "detail", else "message", else `fallback`; nothing when the failure carries no
// JSON-object answer.
std::optional<QString> serviceText(const std::exception_ptr& failure, const QString& fallback)
{
    try {
        std::rethrow_exception(failure);
    } catch (const HttpError& error) {
        const auto body = error.jsonObjectBody();
        if (!body)
            return std::nullopt;
        for (const auto key : {u"detail", u"message"}) {
            const QJsonValue value = body->value(key);
            if (!value.isUndefined() && !value.isNull())
                return textOf(value);
        }
        return fallback;
    } catch (...) {
        return std::nullopt;
    }
}

} // namespace

QString loginFailureMessage(const std::exception_ptr& failure)
{
    const auto text = serviceText(failure, u"Giriş yapılamadı."_s);
    if (!text)
        return u"Giriş hizmetine ulaşılamadı. Bağlantınızı kontrol edip tekrar deneyin."_s;
    // Compared exactly: a near miss is shown as it came.
    if (*text == u"Incorrect email or password")
        return u"E-posta adresi veya şifre hatalı. Bilgilerinizi kontrol edin."_s;
    if (*text == u"Account is temporarily locked")
        return u"Çok fazla hatalı giriş yapıldı. Lütfen 15 dakika sonra tekrar deneyin."_s;
    if (*text == u"User account is inactive")
        return u"Hesabınız aktif değil. Yöneticinizle iletişime geçin."_s;
    return *text;
}

QString passwordResetFailureMessage(const std::exception_ptr& failure)
{
    return serviceText(failure, u"İşlem tamamlanamadı."_s).value_or(u"İşlem tamamlanamadı."_s);
}

QString activationFailureMessage(const std::exception_ptr& failure)
{
    if (const auto text = serviceText(failure, u"Hesap etkinleştirilemedi."_s))
        return *text;
    return errorText(failure);
}

std::optional<QString> newPasswordProblem(const QString& password)
{
    static const QRegularExpression upper(u"[A-ZÇĞİÖŞÜ]"_s);
    static const QRegularExpression digit(u"\\d"_s);
    static const QRegularExpression symbol(u"[^\\w\\s]"_s);
    if (password.size() < 8 || !upper.match(password).hasMatch()
        || !digit.match(password).hasMatch() || !symbol.match(password).hasMatch()) {
        return u"En az 8 karakter, büyük harf, sayı ve sembol kullan."_s;
    }
    return std::nullopt;
}

std::optional<QString> repeatPasswordProblem(const QString& password, const QString& repeat)
{
    if (repeat != password)
        return u"Şifreler aynı değil."_s;
    return std::nullopt;
}

} // namespace velmora
