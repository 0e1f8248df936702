#pragma once

#include "features/auth/domain/login_portal.h"

#include <QObject>

namespace velmora {

class Preferences;

// The portal chosen on the portal gate, kept in the preference "parlune.login_portal".
class LoginPortalController final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(LoginPortalController)

public:
    static constexpr QStringView kPreferenceKey = u"parlune.login_portal";

    explicit LoginPortalController(Preferences& preferences, QObject* parent = nullptr);

    const std::optional<LoginPortal>& portal() const { return m_portal; }
    void select(LoginPortal portal);
    void clear();

signals:
    void portalChanged();

private:
    Preferences& m_preferences;
    std::optional<LoginPortal> m_portal;
};

} // namespace velmora
