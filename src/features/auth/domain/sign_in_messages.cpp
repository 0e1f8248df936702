#include "features/auth/domain/sign_in_messages.h"

#include "core/network/http_error.h"
#include "shared/errors/service_text.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QRegularExpression>

namespace velmora {

namespace {

using namespace Qt::StringLiterals;

const QString kConnectionMessage =
    u"Giriş hizmetine ulaşılamadı. Bağlantınızı kontrol edip tekrar deneyin."_s;
const QString kActivationFallback = u"Hesap etkinleştirilemedi."_s;

// The body's "detail", else "message", else `fallback`, in the text form the tenant pages show
// (a validation list as its messages) and cut to a screen's length; `fallback` too when the
// value cannot be read as text or reads blank (an empty list), as on the tenant pages. Nothing
// when the failure carries no JSON-object answer.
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
            if (value.isUndefined() || value.isNull())
                continue;
            const auto text = serviceDetailText(value);
            return text && !text->trimmed().isEmpty() ? shownServiceText(*text) : fallback;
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
        return kConnectionMessage;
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
    if (const auto text = serviceText(failure, kActivationFallback))
        return *text;
    try {
        std::rethrow_exception(failure);
    } catch (const HttpError&) {
        // No answer, or one that is not the service's (a proxy's page): the connection.
        return kConnectionMessage;
    } catch (const StateError& error) {
        return error.message(); // the application's own sentence ("Aktif oturum bulunamadı.")
    } catch (...) {
        return kActivationFallback;
    }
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
