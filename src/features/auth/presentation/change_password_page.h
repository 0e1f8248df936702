#pragma once

#include <QWidget>

namespace velmora {

class AuthController;

// Shown instead of the workspace while the signed-in user must replace a temporary password.
class ChangePasswordPage final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ChangePasswordPage)

public:
    explicit ChangePasswordPage(AuthController& auth, QWidget* parent = nullptr);
};

} // namespace velmora
