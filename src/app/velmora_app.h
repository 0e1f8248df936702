#pragma once

#include "app/root_screen.h"
#include "core/time/timer_factory.h"
#include "features/app_update/data/app_update_settings.h"

#include <chrono>
#include <optional>
#include <QPointer>
#include <QWidget>

namespace velmora {

class AppServices;
class PointerEntryHold;
class ScreenStack;

// The root view that fills the window: the splash while the stored session is checked, then
// the portal gate, the login page, the activation page or the dashboard, decided by the session
// state and the chosen portal alone, all inside the update gate. It also applies the brand theme
// and follows the theme mode. The workspace that replaces the splash stays hidden, behind it,
// until its first page's load has ended (with data, nothing or an error), at most
// kWorkspaceHoldLimit: a restored session then opens on its figures, laid out once, instead of
// on a loading line shown for a few frames. Until a screen replaces the splash, the pointer's
// entry into the window is held (PointerEntryHold).
class VelmoraApp final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(VelmoraApp)

public:
    static constexpr std::chrono::milliseconds kWorkspaceHoldLimit{300};
    static constexpr QStringView kStoredSessionKeptMessage =
        u"Oturum kapatıldı ancak kayıtlı oturum bilgileri anahtarlıktan silinemedi. Uygulama bir "
        u"sonraki açılışta bunları silmeyi yeniden deneyecek.";

    // With `updates` (and the platform's update services) the gate checks for newer releases;
    // without, it only holds the screens.
    explicit VelmoraApp(AppServices& services, std::optional<AppUpdateSettings> updates = {},
                        QWidget* parent = nullptr);

    // The screen chosen; while a workspace is held back, the splash still shows it.
    const RootScreen& screen() const { return m_screen; }
    QWidget* currentPage() const;

signals:
    void screenChanged();

private:
    void applyTheme();
    void refresh();
    void reportStoredSessionKept();
    QWidget* createPage(const RootScreen& screen);
    // Holds `page` back until its first load ends; false when it has no load to wait for.
    bool holdUntilLoaded(QWidget* page);
    void showScreenPage(QWidget* page);

    AppServices& m_services;
    ScreenStack* m_stack;
    PointerEntryHold* m_pointerEntry;
    RootScreen m_screen;
    QPointer<QWidget> m_held;
    TimerHandle m_holdLimit;
};

} // namespace velmora
