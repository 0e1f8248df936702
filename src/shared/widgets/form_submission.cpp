#include "shared/widgets/form_submission.h"

#include "core/async/futures.h"
#include "shared/errors/tenant_api_message.h"
#include "shared/kit/tenant_error_text.h"
#include "shared/widgets/app_button.h"
#include "shared/widgets/app_modal.h"
#include "shared/widgets/modal_barrier.h"
#include "shared/widgets/text_button.h"

#include <QApplication>

namespace velmora {

FormSubmission::FormSubmission(QWidget* form, FormSubmissionConfig config, Submit request)
    : QObject(form)
    , m_form(form)
    , m_submitForm(std::move(request))
    , m_errorName(std::move(config.errorName))
    , m_cancel(new TextButton(config.cancelText, TextButton::Tone::Muted))
{
    m_cancel->setObjectName(config.cancelName);
    connect(m_cancel, &TextButton::clicked, this, [this] { AppModal::dismiss(m_cancel); });
    if (config.submitButton) {
        m_submit = config.submitButton;
        connect(m_submit, &QAbstractButton::clicked, this, [this] { submit(); });
    } else {
        m_brandSubmit = new AppButton(config.submitText, {}, config.submitIcon);
        m_submit = m_brandSubmit;
    }
    m_submit->setObjectName(config.submitName);
    // The footer belongs to the dialog once it opens; until then (or when it never does) the
    // form takes the buttons with it.
    for (QWidget* button : std::initializer_list<QWidget*>{m_cancel, m_submit}) {
        connect(form, &QObject::destroyed, button, [button] {
            if (!button->parent())
                delete button;
        });
    }
    updateSubmitButton();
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
    return {m_cancel, m_submit};
}

void FormSubmission::setReady(bool ready)
{
    m_ready = ready;
    updateSubmitButton();
}

void FormSubmission::submit()
{
    if (m_ready)
        submit(m_submitForm);
}

void FormSubmission::submit(const Submit& submit)
{
    if (m_running || !submit)
        return;
    Request request = submit();
    if (request)
        start(std::move(*request));
}

void FormSubmission::showError(const QString& message)
{
    errorLine()->setMessage(message);
}

void FormSubmission::clearError()
{
    if (m_error)
        m_error->clear();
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
    setRunning(false);
    showError(tenantApiMessage(error));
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
    updateSubmitButton();
    if (!running && m_focusBefore && m_focusBefore->isEnabled() && barrier && barrier->hasFocus())
        m_focusBefore->setFocus(Qt::OtherFocusReason);
    if (!running)
        m_focusBefore = nullptr;
    emit runningChanged(running);
}

void FormSubmission::updateSubmitButton()
{
    if (m_brandSubmit) {
        // The brand's button is enabled while it has an action and is not loading.
        m_brandSubmit->setLoading(m_running);
        m_brandSubmit->setOnPressed(m_ready ? ActionButton::Action([this] { submit(); })
                                            : ActionButton::Action());
    } else {
        m_submit->setEnabled(m_ready && !m_running);
    }
}

} // namespace velmora

#include "moc_form_submission.cpp"
