#pragma once

#include <QWidget>

namespace velmora {

class LoginPortalController;

// The first screen without a session: the user picks the management or the resident portal.
class PortalGatePage final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PortalGatePage)

public:
    explicit PortalGatePage(LoginPortalController& portal, QWidget* parent = nullptr);
};

} // namespace velmora
