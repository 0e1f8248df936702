#pragma once

#include <QWidget>

namespace velmora {

class AuthController;

// Stands in for the workspace until it is built: greets the user and offers logout.
class DashboardPlaceholder final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DashboardPlaceholder)

public:
    explicit DashboardPlaceholder(AuthController& auth, QWidget* parent = nullptr);
};

} // namespace velmora
