#pragma once

#include "app/root_screen.h"

#include <QPointer>
#include <QWidget>

namespace velmora {

class AppServices;

// The root view that fills the window: the splash while the stored session is checked, then
// the portal gate, the login page, the activation page or the dashboard, decided by the session
// state and the chosen portal alone. It also applies the brand theme and follows the theme mode.
class VelmoraApp final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(VelmoraApp)

public:
    explicit VelmoraApp(AppServices& services, QWidget* parent = nullptr);

    const RootScreen& screen() const { return m_screen; }
    QWidget* currentPage() const { return m_page; }

signals:
    void screenChanged();

private:
    void applyTheme();
    void refresh();
    QWidget* createPage(const RootScreen& screen);

    AppServices& m_services;
    RootScreen m_screen;
    QPointer<QWidget> m_page;
};

} // namespace velmora
