#pragma once

#include <optional>
#include <QFuture>
#include <QString>

namespace velmora {

// The anti-bot token source of the sign-in and password-reset requests. Callers send
// "turnstile_token" only when a token is present.
class TurnstilePlatform final {
public:
    static QFuture<std::optional<QString>> token();
};

} // namespace velmora
