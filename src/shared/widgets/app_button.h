#pragma once

#include "shared/widgets/action_button.h"

#include <optional>

namespace velmora {

// The shared action button: the brand's filled button with a leading icon (a forward arrow unless
// another is given), a spinner while loading, and a slight growth while hovered. Without an action
// it is disabled; while loading it ignores presses but keeps the click cursor.
class AppButton : public ActionButton {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AppButton)

public:
    static constexpr QStringView kDefaultIcon = u"arrow_forward";

    explicit AppButton(const QString& label, Action onPressed = {},
                       const std::optional<QString>& icon = std::nullopt, bool loading = false,
                       bool expand = false, QWidget* parent = nullptr);
};

} // namespace velmora
