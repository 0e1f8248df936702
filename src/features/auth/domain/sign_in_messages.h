#pragma once

#include <exception>
#include <optional>
#include <QString>

namespace velmora {

// The message a failed sign-in shows: the service's "detail", else its "message", else
// "Giriş yapılamadı." when the answer is a JSON object, with three service texts translated;
// the connection message for anything else. Service texts read as the tenant pages read them
// (`serviceDetailText`: a validation list as its messages) and are cut to a screen's length.
QString loginFailureMessage(const std::exception_ptr& failure);

// The snack-bar message of a failed password-reset step.
QString passwordResetFailureMessage(const std::exception_ptr& failure);

// The snack-bar message of a failed activation: the service's text as above (else "Hesap
// etkinleştirilemedi."); without a service answer the connection message, the application's own
// sentence of a state error, or "Hesap etkinleştirilemedi." — never the client's English text.
QString activationFailureMessage(const std::exception_ptr& failure);

// The password rule of the reset and activation screens: at least 8 characters with an upper-case
// letter (Turkish capitals included), a digit and a symbol (anything but ASCII letters, digits,
// "_" and white space, so "ç" or "ş" count). Returns the message on a breach.
std::optional<QString> newPasswordProblem(const QString& password);
std::optional<QString> repeatPasswordProblem(const QString& password, const QString& repeat);

} // namespace velmora
