#pragma once

#include "features/auth/domain/login_portal.h"

#include <QAbstractButton>

namespace velmora {

// The chosen portal as a pill on the login page. While it has a switch action it shows an unfold
// icon and a click runs the action; without one it is a plain label.
class PortalBadge final : public QAbstractButton {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PortalBadge)

public:
    explicit PortalBadge(LoginPortal portal, QWidget* parent = nullptr);

    void setSwitchable(bool switchable);
    bool isSwitchable() const { return m_switchable; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QFont titleFont() const;

    LoginPortal m_portal;
    bool m_switchable = true;
};

} // namespace velmora
