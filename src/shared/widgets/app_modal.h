#pragma once

#include "shared/widgets/glass_surface.h"

#include <functional>
#include <memory>
#include <optional>
#include <QFuture>
#include <QPromise>
#include <QVariant>

namespace velmora {

class ModalBarrier;
class TokenLabel;

// What a modal dialog shows: header (icon tile, title, subtitle), body and footer actions.
struct AppModalContent {
    QString icon = {}; // a Material icon name
    QString title = {};
    QString subtitle = {};
    QWidget* body = nullptr;
    QList<QWidget*> actions = {};
    int maxWidth = 760;
    // No height limit of its own when 0 (the window still limits it).
    int maxHeight = 0;
    // A body that scrolls itself (a whole page) fills the dialog instead of scrolling inside it,
    // which would show two scroll bars; the dialog asks for this height for it. 0: an ordinary
    // body in the dialog's own scrolling area.
    int scrollingBodyHeight = 0;
    // Controls at the end of the header, before the close button (an inbox's "Yenile").
    QList<QWidget*> headerActions = {};
    // The frame's close button ("Kapat"); forms that close only through their own actions, or
    // the barrier, go without.
    bool closeButton = true;
    // The result the close button closes with; none when not given (a dialog that reports what
    // it changed closes with that as its own "Kapat" does).
    std::function<QVariant()> closeValue = {};
    // How dark the barrier dims the window behind the dialog.
    qreal barrierOpacity = 0.72;
    // Whether a tap on the barrier or Esc closes it without a result.
    bool dismissible = true;
    // Whether a tap beside the dialog closes it.
    bool barrierDismissible = true;
    // Asked when Esc is pressed; Esc closes the dialog unless this says no.
    std::function<bool()> escapeAllowed = {};
};

// The frame of every dialog: a glass panel of radius 30 with the header, the body in a scrolling
// area and the actions wrapped at the end of the footer. A close button ("Kapat") is shown when a
// close action is given.
//
// `AppModal::show<T>` opens it over the window of `context` and returns a future of the value an
// action closed it with (`AppModal::close(actionWidget, value)`), or nothing when it was dismissed
// by a tap on the barrier, Esc or "Kapat" (the content may refuse the first two). It never blocks.
// A dialog's save goes through FormSubmission, which keeps the dialog until its request answers.
class AppModal final : public GlassSurface {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AppModal)

public:
    static constexpr int kDefaultMaxWidth = 760;
    static constexpr int kRadius = 30;
    static constexpr int kBodyPadding = 28;

    explicit AppModal(AppModalContent content, std::function<void()> onClose = {},
                      QWidget* parent = nullptr);

    int maxWidth() const { return m_maxWidth; }
    int maxHeight() const { return m_maxHeight; }
    QWidget* body() const { return m_body; }
    bool closesOnBarrier() const { return m_barrierDismissible; }
    bool closesOnEscape() const { return !m_escapeAllowed || m_escapeAllowed(); }
    QString title() const;
    void setTitle(const QString& title);
    QString subtitle() const;
    // A subtitle that follows what the dialog shows (a record read after it opened).
    void setSubtitle(const QString& subtitle);
    qreal barrierOpacity() const { return m_barrierOpacity; }
    // The dialog that holds `from`, or none.
    static AppModal* containing(const QWidget* from);

    // QWidget's show() stays available next to the opener below.
    using GlassSurface::show;
    template <typename T>
    static QFuture<std::optional<T>> show(QWidget* context, AppModalContent content);

    // Closes the modal dialog that holds `from` with `value`.
    template <typename T> static void close(QWidget* from, T value)
    {
        finish(from, QVariant::fromValue(std::move(value)));
    }
    // Closes the modal dialog that holds `from` without a result, unless it is not dismissible
    // now (a form whose save runs keeps its dialog until the answer is in).
    static void dismiss(QWidget* from);
    // Lets the barrier, Esc, the close button and `dismiss` close the dialog that holds `from`,
    // or not. A form's save sets it through FormSubmission.
    static void setDismissible(QWidget* from, bool dismissible);

    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;

private:
    static ModalBarrier* open(QWidget* context, AppModalContent content);
    static void finish(QWidget* from, const QVariant& result);
    static void connectResult(ModalBarrier* barrier, std::function<void(const QVariant&)> onResult);

    int m_maxWidth;
    int m_maxHeight;
    QWidget* m_body;
    qreal m_barrierOpacity;
    QWidget* m_closeButton = nullptr;
    bool m_barrierDismissible;
    std::function<bool()> m_escapeAllowed;
    TokenLabel* m_title;
    TokenLabel* m_subtitle;
};

template <typename T>
QFuture<std::optional<T>> AppModal::show(QWidget* context, AppModalContent content)
{
    if (!context) {
        qWarning("AppModal: a dialog needs a window to open over");
        return QtFuture::makeReadyFuture(std::optional<T>());
    }
    auto promise = std::make_shared<QPromise<std::optional<T>>>();
    promise->start();
    QFuture<std::optional<T>> future = promise->future();
    connectResult(open(context, std::move(content)), [promise](const QVariant& result) {
        std::optional<T> value;
        if (result.metaType() == QMetaType::fromType<T>())
            value = result.value<T>();
        promise->addResult(std::move(value));
        promise->finish();
    });
    return future;
}

} // namespace velmora
