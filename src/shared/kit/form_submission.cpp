#include "shared/kit/form_submission.h"

#include "core/async/futures.h"
#include "shared/errors/tenant_api_message.h"
#include "shared/kit/tenant_error_text.h"
#include "shared/widgets/app_button.h"
#include "shared/widgets/app_modal.h"
#include "shared/widgets/modal_barrier.h"
#include "shared/widgets/outlined_button.h"
#include "shared/widgets/text_button.h"

#include <algorithm>
#include <QApplication>

namespace velmora {

FormSubmission::FormSubmission(QWidget* form, FormSubmissionConfig config, Submit request)
    : QObject(form)
    , m_form(form)
    , m_errorName(std::move(config.errorName))
    , m_failurePrefix(std::move(config.failurePrefix))
    , m_cancelValue(std::move(config.cancelValue))
    , m_footerError(new TenantErrorText())
    , m_cancel(new TextButton(config.cancelText, TextButton::Tone::Muted))
{
    m_footerError->setObjectName(config.footerErrorName);
    // Read at a glance: the message takes the footer's whole width, above the buttons.
    m_footerError->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_cancel->setObjectName(config.cancelName);
    connect(m_cancel, &TextButton::clicked, this, [this] {
        if (!m_cancelValue)
            AppModal::dismiss(m_cancel);
        else if (!m_running)
            AppModal::close(m_cancel, m_cancelValue());
    });
    if (config.submitButton) {
        m_submit = config.submitButton;
    } else {
        m_brandSubmit = new AppButton(config.submitText, {}, config.submitIcon);
        m_submit = m_brandSubmit;
    }
    m_submit->setObjectName(config.submitName);
    // The footer belongs to the dialog once it opens; until then (or when it never does) the
    // form takes the buttons with it.
    for (QWidget* button : std::initializer_list<QWidget*>{m_footerError, m_cancel, m_submit}) {
        connect(form, &QObject::destroyed, button, [button] {
            if (!button->parent())
                delete button;
        });
    }
    addAction(m_submit, std::move(request));
}

TenantErrorText* FormSubmission::errorLine()
{
    if (!m_error) {
        m_error = new TenantErrorText(std::nullopt, m_form);
        m_error->setObjectName(m_errorName);
    }
    return m_error;
}

QList<QWidget*> FormSubmission::actions() const
{
    return {m_footerError, m_cancel, m_submit};
}

void FormSubmission::setReady(bool ready)
{
    m_actions.front().ready = ready;
    updateButton(m_actions.front());
}

void FormSubmission::submit()
{
    press(m_actions.front());
}

void FormSubmission::submit(const Submit& submit)
{
    send(nullptr, std::nullopt, submit);
}

void FormSubmission::addAction(QAbstractButton* button, Submit request,
                               std::optional<QString> failurePrefix)
{
    m_actions.push_back({button, std::move(request), std::move(failurePrefix)});
    // An action button runs its action itself (and is enabled while it has one); any other
    // button is pressed through its click.
    if (!qobject_cast<ActionButton*>(button)) {
        connect(button, &QAbstractButton::clicked, this, [this, button] {
            if (Action* action = actionOf(button))
                press(*action);
        });
    }
    updateButton(m_actions.back());
}

void FormSubmission::setActionReady(QAbstractButton* button, bool ready)
{
    if (Action* action = actionOf(button)) {
        action->ready = ready;
        updateButton(*action);
    }
}

void FormSubmission::submit(QAbstractButton* button, const Submit& request)
{
    if (const Action* action = actionOf(button))
        send(button, action->failurePrefix, request);
}

FormSubmission::Action* FormSubmission::actionOf(const QAbstractButton* button)
{
    const auto found = std::find_if(m_actions.begin(), m_actions.end(),
                                    [button](const Action& each) { return each.button == button; });
    return found == m_actions.end() ? nullptr : &*found;
}

void FormSubmission::press(Action& action)
{
    if (!action.ready)
        return;
    // The request may add to the actions; what it runs is copied first.
    const Submit request = action.request;
    send(action.button, action.failurePrefix, request);
}

void FormSubmission::send(QAbstractButton* button, const std::optional<QString>& failurePrefix,
                          const Submit& submit)
{
    if (m_running || !submit)
        return;
    Request request = submit();
    if (!request)
        return;
    // A request without a button of its own shows its loading state on the primary action.
    m_pressed = button ? button : m_submit;
    m_runningPrefix = failurePrefix.value_or(m_failurePrefix);
    start(std::move(*request));
}

QString FormSubmission::failureText(const QString& prefix, const std::exception_ptr& error)
{
    return prefix + tenantApiMessage(error);
}

bool FormSubmission::isFullyInView(QWidget* line)
{
    if (!line->isVisible())
        return false;
    // The line has just appeared: the dialog grows for it at the next turns of the event loop.
    if (ModalBarrier* barrier = ModalBarrier::containing(line))
        barrier->layOutNow();
    // Clipped by every scrolled view around it.
    return line->visibleRegion().boundingRect() == line->rect();
}

void FormSubmission::showError(const QString& message)
{
    errorLine()->setMessage(message);
}

void FormSubmission::clearError()
{
    if (m_error)
        m_error->clear();
    m_footerError->clear();
}

void FormSubmission::start(QFuture<QVariant> request)
{
    clearError();
    setRunning(true);
    QPointer<FormSubmission> self(this);
    request.then([self](QFuture<QVariant> done) {
        if (!self)
            return;
        QVariant result;
        try {
            result = detail::takeResult(done);
        } catch (...) {
            self->fail(std::current_exception());
            return;
        }
        self->succeed(result);
    });
}

void FormSubmission::succeed(const QVariant& result)
{
    // A step without a value (a preview before the save) gives the form back.
    if (!result.isValid()) {
        setRunning(false);
        return;
    }
    // The busy state stays: the dialog is on its way out.
    AppModal::close(m_submit, result);
}

void FormSubmission::fail(const std::exception_ptr& error)
{
    const QPointer<QAbstractButton> pressed = m_pressed;
    setRunning(false);
    const QString message = failureText(m_runningPrefix, error);
    showError(message);
    // Said once: beside the footer only when the form's own line is scrolled out of view.
    if (!isFullyInView(errorLine()))
        m_footerError->setMessage(message);
    emit failed(pressed, message);
}

void FormSubmission::setRunning(bool running)
{
    if (running == m_running)
        return;
    m_running = running;
    ModalBarrier* barrier = ModalBarrier::containing(m_form);
    if (running) {
        // Disabled controls hand their focus on to the next one, which the dialog would scroll
        // to; the barrier holds it meanwhile (and hears Esc, which it refuses).
        QWidget* focused = QApplication::focusWidget();
        m_focusBefore = barrier && focused && barrier->isAncestorOf(focused) ? focused : nullptr;
        if (m_focusBefore)
            barrier->setFocus(Qt::OtherFocusReason);
        if (barrier) {
            m_wasDismissible = barrier->isDismissible();
            AppModal::setDismissible(m_form, false);
        }
    } else {
        if (barrier)
            AppModal::setDismissible(m_form, m_wasDismissible);
    }
    m_form->setEnabled(!running);
    m_cancel->setEnabled(!running);
    if (!running)
        m_pressed = nullptr;
    updateButtons();
    if (!running && m_focusBefore && m_focusBefore->isEnabled() && barrier && barrier->hasFocus())
        m_focusBefore->setFocus(Qt::OtherFocusReason);
    if (!running)
        m_focusBefore = nullptr;
    emit runningChanged(running);
}

void FormSubmission::updateButtons()
{
    for (const Action& action : m_actions)
        updateButton(action);
}

void FormSubmission::updateButton(const Action& action)
{
    QAbstractButton* button = action.button;
    if (!button)
        return;
    const bool loading = m_running && button == m_pressed;
    const bool pressable = action.ready && !m_running;
    if (auto* actionButton = qobject_cast<ActionButton*>(button)) {
        // Enabled while it has an action and is not loading; the loading one keeps its action
        // so that it reads as busy, not as unavailable.
        actionButton->setLoading(loading);
        actionButton->setOnPressed(pressable || (loading && action.ready)
                                       ? ActionButton::Action([this, button] {
                                             if (Action* pressed = actionOf(button))
                                                 press(*pressed);
                                         })
                                       : ActionButton::Action());
    } else {
        if (auto* outlined = qobject_cast<OutlinedButton*>(button))
            outlined->setLoading(loading);
        button->setEnabled(pressable);
    }
}

} // namespace velmora

#include "moc_form_submission.cpp"
