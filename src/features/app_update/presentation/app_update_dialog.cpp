/*
 * Shows a release in a modal and takes the user through installing it. The state lies in
 * m_installing, m_installerStarted, m_progress and m_error: install() and its callbacks change
 * them and then call refresh(), which derives visibility, texts and button actions from them. The
 * path runs from idle to installing, then to started, or back to idle with an error. A mandatory
 * release hides the buttons that postpone or close. showAppUpdateDialog() hands the dialog to
 * AppModal as the body, with its buttons as the actions.
 */
#include "features/app_update/presentation/app_update_dialog.h"

#include "core/async/guarded.h"
#include "features/app_update/data/app_update_service.h"
#include "features/app_update/presentation/update_progress_bar.h"
#include "shared/widgets/app_button.h"
#include "shared/widgets/app_modal.h"
#include "shared/widgets/indeterminate_bar.h"
#include "shared/widgets/text_button.h"
#include "shared/widgets/token_label.h"
#include "shared/widgets/token_label_spec.h"

#include <cmath>
#include <QStackedWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace velmora {

namespace {

} // namespace

AppUpdateDialog::AppUpdateDialog(AppRelease release, AppUpdateService& service, QWidget* parent)
    : QWidget(parent)
    , m_release(std::move(release))
    , m_service(&service)
{
    setObjectName(u"appUpdateDialog"_s);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(14);

    auto* version = new TokenLabel(u"Velmora "_s + m_release.version, TokenLabel::Role::Primary, 17,
                                   QFont::Bold, this);
    version->setObjectName(u"updateVersion"_s);
    column->addWidget(version);
    if (m_release.mandatory) {
        column->addWidget(makeTokenLabel(kMandatoryText.toString(),
                                         {.role = TokenLabel::Role::Primary,
                                          .weight = QFont::Bold,
                                          .wrap = true,
                                          .name = u"updateMandatory"_s,
                                          .selectable = true},
                                         this));
    }
    // Without notes no label is made, as an empty one would still add the column's spacing.
    if (!m_release.notes.isEmpty()) {
        column->addWidget(makeTokenLabel(
            m_release.notes, {.wrap = true, .name = u"updateNotes"_s, .selectable = true}, this));
    }

    m_progressBlock = new QWidget(this);
    m_progressBlock->setObjectName(u"updateProgress"_s);
    auto* progressColumn = new QVBoxLayout(m_progressBlock);
    progressColumn->setContentsMargins(0, 4, 0, 0);
    progressColumn->setSpacing(8);
    m_bars = new QStackedWidget(m_progressBlock);
    // Both bars share one place of fixed height, so switching between them does not move the text
    // below.
    m_bars->setFixedHeight(6);
    auto* waiting = new IndeterminateBar(6, m_bars);
    waiting->setObjectName(u"updateProgressWaiting"_s);
    m_bar = new UpdateProgressBar(m_bars);
    m_bar->setObjectName(u"updateProgressBar"_s);
    // The order fixes the indexes refresh() uses: 0 for the waiting bar, 1 for the measured one.
    m_bars->addWidget(waiting);
    m_bars->addWidget(m_bar);
    progressColumn->addWidget(m_bars);
    m_progressText = makeTokenLabel({},
                                    {.role = TokenLabel::Role::Muted,
                                     .wrap = true,
                                     .name = u"updateProgressText"_s,
                                     .selectable = true},
                                    this);
    progressColumn->addWidget(m_progressText);
    column->addWidget(m_progressBlock);

    m_startedText = makeTokenLabel(kStartedText.toString(),
                                   {.role = TokenLabel::Role::Primary,
                                    .wrap = true,
                                    .name = u"updateStarted"_s,
                                    .selectable = true},
                                   this);
    column->addWidget(m_startedText);
    m_errorText = makeTokenLabel({},
                                 {.role = TokenLabel::Role::Error,
                                  .wrap = true,
                                  .name = u"updateError"_s,
                                  .selectable = true},
                                 this);
    column->addWidget(m_errorText);

    // The four buttons are created without a parent, unlike the labels above, and reach the modal
    // through actions(). They exist from the start, and refresh() shows those that fit the state.
    m_later = new TextButton(u"Daha sonra"_s, TextButton::Tone::Muted);
    m_later->setObjectName(u"updateLaterButton"_s);
    connect(m_later, &TextButton::clicked, this, [this] { AppModal::dismiss(m_later); });
    // The empty action is a placeholder until refresh() sets the real one; the reopen button below
    // works the same way.
    m_install = new AppButton(u"Şimdi güncelle"_s, {}, u"download"_s);
    m_install->setObjectName(u"updateInstallButton"_s);
    m_done = new AppButton(
        u"Tamam"_s, [this] { AppModal::dismiss(m_done); }, u"check"_s);
    m_done->setObjectName(u"updateDoneButton"_s);
    m_reopen = new AppButton(u"Kurulumu tekrar aç"_s, {}, u"download"_s);
    m_reopen->setObjectName(u"updateReopenButton"_s);
    // Comes last because refresh() dereferences the bars, labels and buttons created above.
    refresh();
}

QList<QWidget*> AppUpdateDialog::actions() const
{
    return {m_later, m_install, m_done, m_reopen};
}

// Decides whether Escape may close the modal. An optional release can be left before the start,
// after an error and once the installer has started, but not while install() runs; a mandatory one
// cannot be left this way in any state.
bool AppUpdateDialog::mayClose() const
{
    return !m_release.mandatory && !m_installing;
}

void AppUpdateDialog::install()
{
    // A second run at the same time would share m_progress and the flags with the first.
    if (m_installing || !m_service)
        return;
    m_installing = true;
    // A mandatory release's installer opened again: the earlier start no longer describes what
    // is on screen, so the footer and note are those of a download until this one ends.
    m_installerStarted = false;
    m_progress.reset();
    m_error.reset();
    refresh();
    // The progress callback is handed to the service, so it holds a guarded pointer and does
    // nothing once the dialog is gone.
    QPointer<AppUpdateDialog> self(this);
    const auto onProgress = [self](qint64 received, qint64 expected) {
        if (!self)
            return;
        // Without a known size the progress stays empty, which keeps the waiting bar on screen and
        // avoids dividing by zero. 512 of 2048 bytes gives 0.25, and more bytes than expected stop
        // at 1.0.
        self->m_progress =
            expected < 1 ? std::nullopt
                         : std::optional(std::clamp(double(received) / double(expected), 0.0, 1.0));
        self->refresh();
    };
    whenDone(
        m_service->install(m_release, onProgress), this,
        [this] {
            // Cleared in both outcomes; left set, it would block install() and mayClose() for
            // good.
            m_installing = false;
            m_installerStarted = true;
            refresh();
        },
        [this](const std::exception_ptr&) {
            // The cause stays out of sight: the user can only check the connection and the disk.
            m_installing = false;
            // m_installerStarted is still false from install(), so refresh() brings the install
            // button back with its action and the user can try again.
            m_error = kFailedText.toString();
            refresh();
        });
}

void AppUpdateDialog::refresh()
{
    // The two flags are never both set when this runs: install() clears one as it sets the other,
    // and the success callback does the reverse.
    const bool idle = !m_installing && !m_installerStarted;
    m_progressBlock->setVisible(m_installing);
    m_bars->setCurrentIndex(m_progress ? 1 : 0);
    if (m_progress)
        m_bar->setFraction(*m_progress);
    // The fraction is rounded to a whole percent, not cut: 0.256 becomes 26. Until a size is
    // known, the preparing text stands here.
    const QString progressText =
        m_progress ? kDownloadingText.toString() + QString::number(std::lround(*m_progress * 100))
                   : kPreparingText.toString();
    m_progressText->setText(progressText);
    m_bar->setAccessibleName(progressText);
    m_startedText->setVisible(m_installerStarted);
    m_errorText->setText(m_error.value_or(QString()));
    m_errorText->setVisible(m_error.has_value());

    // While an installation runs, its button stays in place without an action.
    const ActionButton::Action installs =
        m_installing ? ActionButton::Action() : ActionButton::Action([this] { install(); });
    // An optional release offers later and install when idle, install alone while running, and
    // done once started. A mandatory one offers install until the installer has started, then
    // reopen. Reopening runs install() again, which hides the reopen button and shows the install
    // button without an action until that run ends.
    m_later->setVisible(!m_release.mandatory && idle);
    m_install->setVisible(!m_installerStarted);
    m_install->setOnPressed(installs);
    m_done->setVisible(!m_release.mandatory && m_installerStarted);
    m_reopen->setVisible(m_release.mandatory && m_installerStarted);
    m_reopen->setOnPressed(installs);
}

QFuture<void> showAppUpdateDialog(QWidget* context, const AppRelease& release,
                                  AppUpdateService& service)
{
    auto* dialog = new AppUpdateDialog(release, service);
    // escapeAllowed is kept by the modal, so it reaches the dialog through a guard and answers no
    // once the dialog is gone.
    const QPointer<AppUpdateDialog> guard(dialog);
    // With no close button and no dismissal through the barrier, the footer's buttons and an
    // allowed Escape are the ways out that are set up here. The modal's optional answer is dropped
    // at the end, so callers learn only that it has finished.
    return AppModal::show<bool>(context,
                                {.icon = u"system_update"_s,
                                 .title = AppUpdateDialog::kTitle.toString(),
                                 .body = dialog,
                                 .actions = dialog->actions(),
                                 .maxWidth = AppUpdateDialog::kWidth,
                                 .closeButton = false,
                                 .barrierDismissible = false,
                                 .escapeAllowed = [guard] { return guard && guard->mayClose(); }})
        .then([](std::optional<bool>) {});
}

} // namespace velmora

#include "moc_app_update_dialog.cpp"
