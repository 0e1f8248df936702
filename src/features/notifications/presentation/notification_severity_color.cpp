/*
 * Maps a severity to a colour: three are fixed constants, while critical is read from the theme
 * tokens of the given widget.
 */
#include "features/notifications/presentation/notification_severity_color.h"

#include "shared/theme/hues.h"
#include "shared/theme/velmora_tokens.h"

namespace velmora {

namespace {
// Fixed in both themes, like the kit's positive and warning tones.
constexpr QRgb kInfoRgb = hues::kMaterialBlue500;
constexpr QRgb kSuccessRgb = hues::kMaterialGreen500;
constexpr QRgb kWarningRgb = hues::kMaterialOrange500;
} // namespace

// The critical colour depends on the theme at the time of the call, so ask again on each paint
// rather than keep it.
QColor notificationSeverityColor(const QWidget* context, NotificationSeverity severity)
{
    switch (severity) {
    case NotificationSeverity::Info:
        return QColor::fromRgba(kInfoRgb);
    case NotificationSeverity::Success:
        return QColor::fromRgba(kSuccessRgb);
    case NotificationSeverity::Warning:
        return QColor::fromRgba(kWarningRgb);
    case NotificationSeverity::Critical:
        return velmoraTokens(context).accent;
    }
    // A value outside the enumerators falls back to the info colour.
    return QColor::fromRgba(kInfoRgb);
}

} // namespace velmora
