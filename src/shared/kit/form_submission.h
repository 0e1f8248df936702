#pragma once

#include "shared/kit/tenant_error_text.h"

#include <exception>
#include <functional>
#include <optional>
#include <QAbstractButton>
#include <QFuture>
#include <QObject>
#include <QPointer>
#include <QStringBuilder>
#include <QVariant>
#include <type_traits>
#include <vector>

namespace velmora {

class AppButton;
class TextButton;

namespace detail {

template <typename T> struct IsStringBuilder : std::false_type {
};
template <typename A, typename B> struct IsStringBuilder<QStringBuilder<A, B>> : std::true_type {
};

// A dialog's result as its own type. A string expression (with QT_USE_QSTRINGBUILDER, `a + b`)
// becomes the QString it builds, or the dialog's QString future would not recognise it.
template <typename V> QVariant closingValue(V value)
{
    if constexpr (IsStringBuilder<V>::value)
        return QVariant::fromValue(QString(std::move(value)));
    else
        return QVariant::fromValue(std::move(value));
}

} // namespace detail

// The texts and object names of a dialog's save.
struct FormSubmissionConfig {
    QString cancelText = QStringLiteral("Vazgeç");
    QString submitText = QStringLiteral("Kaydet");
    QString submitIcon = QStringLiteral("check");
    // A primary action of the dialog's own look (a review's coloured decision) instead of the
    // brand's button made from the two texts above; the submission takes it over.
    QAbstractButton* submitButton = nullptr;
    QString cancelName = QStringLiteral("cancelButton");
    // Set when the dialog reports what it changed: its cancel closes with this value instead of
    // none (a request's "Kapat" after a reply).
    std::function<QVariant()> cancelValue = {};
    QString submitName = QStringLiteral("saveButton");
    QString errorName = QStringLiteral("dialogErrorText");
    // The failure beside the footer's buttons.
    QString footerErrorName = QStringLiteral("dialogFooterErrorText");
    // Put before the service's message when a request fails ("Kayıt başarısız: "), so the line
    // says which action failed; none when the message says enough.
    QString failurePrefix = {};
};

// A dialog's save: the error line, the footer (cancel and the primary action) and the request a
// press of the primary action sends.
//
// A press asks the form for its request; the form checks its fields first and sends nothing when
// they are wrong (it shows why). While the request runs the form's inputs and the footer are
// disabled, the primary action shows its loading state, further presses send nothing, and the
// dialog cannot be dismissed: Esc, a tap beside it, its close icon and `AppModal::dismiss` do
// nothing. So a success always reaches the caller's future, whatever the user pressed meanwhile:
// the dialog closes with the value the request's success maps to (a step that maps to none,
// `steppingWith`, gives the form back instead). A failure shows its message
// (`tenantApiMessage`, after the configured prefix) in the error line, announced to assistive
// technology; when that line is scrolled out of view, also in the footer, across its width above
// the buttons, where the eye is. The form is given back with what was typed.
//
// A form with several actions on the same piece (a request's reply, rejection and closing) adds
// each with its button (`addAction`): one request runs at a time, every action's button is
// disabled while any runs, and the pressed one shows its loading state.
//
// The submission lives on the form (its parent). The form places `errorLine()` in its layout and
// hands `actions()` to the dialog's content.
//
// `errorLine()`, `cancelButton()`, `submitButton()` and `appButton()` keep the names given in
// the configuration, which tests and style rules reach them by.
class FormSubmission final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FormSubmission)

public:
    // What a press sends: the request, whose value closes the dialog (see `closingWith`), or
    // nothing when the form refuses to send.
    using Request = std::optional<QFuture<QVariant>>;
    using Submit = std::function<Request()>;

    FormSubmission(QWidget* form, FormSubmissionConfig config, Submit request);

    // Made when first asked for: a question that cannot fail places none.
    TenantErrorText* errorLine();
    TextButton* cancelButton() const { return m_cancel; }
    QAbstractButton* submitButton() const { return m_submit; }
    // The primary action when it is the brand's button; none when the dialog gave its own.
    AppButton* appButton() const { return m_brandSubmit; }
    // The footer as the dialog's content takes it: the failure line (as wide as the footer),
    // cancel, then the primary action.
    QList<QWidget*> actions() const;
    // The failure of the last request in the footer, above its buttons; nothing without one.
    TenantErrorText* footerErrorLine() const { return m_footerError; }

    bool isRunning() const { return m_running; }
    // The button of the action whose request runs (the primary action's for a buttonless one),
    // or none.
    QAbstractButton* runningAction() const { return m_running ? m_pressed.data() : nullptr; }
    // Whether the primary action can be pressed now (a charge run before its preview cannot).
    void setReady(bool ready);
    bool isReady() const { return m_actions.front().ready; }

    // A press of the primary action: nothing while a request runs, else the form's request.
    void submit();
    // Another action of the form that sends and closes the dialog on success (ending one of a
    // person's relations), under the same rules as the primary action.
    void submit(const Submit& submit);
    // Another action of the form on a button of its own: a press sends `request` under the same
    // rules, the button is disabled while any request runs and shows its loading state while its
    // own does. A failure reads `failurePrefix` (none: the configured one) before the message.
    void addAction(QAbstractButton* button, Submit request,
                   std::optional<QString> failurePrefix = std::nullopt);
    // Whether the added action of `button` can be pressed now (a status the request is not in).
    void setActionReady(QAbstractButton* button, bool ready);
    // A press of the added action of `button` whose request comes later than the press (after a
    // question the user answered): sent as the action's own, nothing while another runs.
    void submit(QAbstractButton* button, const Submit& request);

    // The form's own messages (a rule the fields cannot show, a load that failed).
    void showError(const QString& message);
    void clearError();

    // A request that is no request: the answer the dialog closes with at once (a question whose
    // answer the opener acts on).
    template <typename T> static Request answer(T value)
    {
        return QtFuture::makeReadyFuture(detail::closingValue(std::move(value)));
    }

signals:
    void runningChanged(bool running);
    // A request failed and `message` went to the error line; `action` is the button of the
    // action that sent it (the primary action's for a buttonless `submit(request)`).
    void failed(QAbstractButton* action, const QString& message);

private:
    static bool isFullyInView(QWidget* line);
    // One action of the form: its button, its request and whether it can be pressed now.
    struct Action {
        QPointer<QAbstractButton> button;
        Submit request;
        std::optional<QString> failurePrefix;
        bool ready = true;
    };

    // The line a failure shows: the prefix, then the service's message.
    static QString failureText(const QString& prefix, const std::exception_ptr& error);
    Action* actionOf(const QAbstractButton* button);
    void press(Action& action);
    void send(QAbstractButton* button, const std::optional<QString>& failurePrefix,
              const Submit& submit);
    void start(QFuture<QVariant> request);
    void setRunning(bool running);
    void succeed(const QVariant& result);
    void fail(const std::exception_ptr& error);
    void updateButtons();
    void updateButton(const Action& action);

    QWidget* m_form;
    QString m_errorName;
    QString m_failurePrefix;
    std::function<QVariant()> m_cancelValue;
    TenantErrorText* m_error = nullptr;
    TenantErrorText* m_footerError;
    TextButton* m_cancel;
    QAbstractButton* m_submit;
    AppButton* m_brandSubmit = nullptr;
    // The primary action first, then the added ones.
    std::vector<Action> m_actions;
    // The button of the running request's action, and the prefix its failure reads.
    QPointer<QAbstractButton> m_pressed;
    QString m_runningPrefix;
    bool m_running = false;
    // The dialog's own dismissibility before the request, given back after a failure.
    bool m_wasDismissible = true;
    // The control that had the focus when the request started, given it back after a failure.
    QPointer<QWidget> m_focusBefore;
};

// A step of a form that sends more than once (a preview, then the save): a success whose value is
// none keeps the dialog open and gives the form back.
template <typename T, typename F> QFuture<QVariant> steppingWith(QFuture<T> request, F step)
{
    return request.then([step = std::move(step)](const T& result) {
        const std::optional<QVariant> closing = step(result);
        return closing ? *closing : QVariant();
    });
}

// `request` with its success mapped to the value the dialog closes with: `value()` for a request
// without a result, `value(result)` otherwise.
template <typename T, typename F> QFuture<QVariant> closingWith(QFuture<T> request, F value)
{
    if constexpr (std::is_void_v<T>) {
        return request.then([value = std::move(value)]() { return detail::closingValue(value()); });
    } else {
        return request.then([value = std::move(value)](const T& result) {
            return detail::closingValue(value(result));
        });
    }
}

} // namespace velmora
