#pragma once

#include "features/app_update/domain/app_release.h"

#include <optional>
#include <QFuture>
#include <QPointer>
#include <QWidget>

class QStackedWidget;

namespace velmora {

class AppButton;
class AppUpdateService;
class TextButton;
class TokenLabel;
class UpdateProgressBar;

// What the update dialog shows of a release: its version, for a mandatory release that it is
// required, its notes, and while it installs the download's progress; once the installer was
// started a note saying so, and after a failure one fixed sentence (the cause is not shown). The
// footer follows the release and the state:
//
//   optional, idle: "Daha sonra" (closes), "Şimdi güncelle"; installing: "Şimdi güncelle",
//   disabled; started: "Tamam" (closes). Mandatory, idle or installing: "Şimdi güncelle";
//   started: "Kurulumu tekrar aç".
class AppUpdateDialog final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AppUpdateDialog)

public:
    static constexpr int kWidth = 440;
    static constexpr QStringView kTitle = u"Yeni güncelleme var";
    static constexpr QStringView kMandatoryText =
        u"Bu sürüm güvenli çalışmaya devam etmek için zorunludur.";
    static constexpr QStringView kPreparingText = u"Güncelleme hazırlanıyor…";
    static constexpr QStringView kDownloadingText = u"İndiriliyor: %";
    static constexpr QStringView kStartedText =
        u"Kurulum başlatıldı. Gerekirse uygulamayı kapatmanız istenecek; kurulumdan sonra yeniden "
        u"açılır.";
    static constexpr QStringView kFailedText =
        u"Güncelleme tamamlanamadı. İnternet bağlantınızı ve boş depolama alanını kontrol edip "
        u"tekrar deneyin.";

    AppUpdateDialog(AppRelease release, AppUpdateService& service, QWidget* parent = nullptr);

    // The footer's buttons, owned by the dialog frame once it opens; those that do not fit the
    // state are hidden.
    QList<QWidget*> actions() const;
    // Whether Esc may close the dialog: an optional release that is not installing.
    bool mayClose() const;
    // Downloads, verifies and starts the installer ("Şimdi güncelle", "Kurulumu tekrar aç").
    void install();

private:
    void refresh();

    AppRelease m_release;
    QPointer<AppUpdateService> m_service;
    bool m_installing = false;
    bool m_installerStarted = false;
    std::optional<double> m_progress;
    std::optional<QString> m_error;

    QWidget* m_progressBlock;
    QStackedWidget* m_bars;
    UpdateProgressBar* m_bar;
    TokenLabel* m_progressText;
    TokenLabel* m_startedText;
    TokenLabel* m_errorText;
    TextButton* m_later;
    AppButton* m_install;
    AppButton* m_done;
    AppButton* m_reopen;
};

// Opens the update dialog over `context`. A tap beside it never closes it; Esc closes an optional
// release's dialog while it is not installing, and nothing but its own buttons a mandatory one.
// Completes when it was closed.
QFuture<void> showAppUpdateDialog(QWidget* context, const AppRelease& release,
                                  AppUpdateService& service);

} // namespace velmora
