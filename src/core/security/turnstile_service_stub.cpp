#include "core/security/turnstile_service.h"

#include <QFuture>

namespace velmora {

// The desktop has no anti-bot widget: there is never a token.
QFuture<std::optional<QString>> TurnstilePlatform::token()
{
    return QtFuture::makeReadyFuture(std::optional<QString>{});
}

} // namespace velmora
