#pragma once

#include "shared/widgets/app_button.h"

namespace velmora {

// The full-width form of AppButton that the sign-in screens use: forward arrow, expanded.
class CustomButton final : public AppButton {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CustomButton)

public:
    explicit CustomButton(const QString& label, Action onPressed = {}, bool loading = false,
                          QWidget* parent = nullptr);
};

} // namespace velmora
