/*
 * Builds a dialog's frame from its content and ties it to the barrier that holds it. The header's
 * show calls open, which makes the dialog first and the barrier around it second, and turns the
 * barrier's finished signal into the future's value. Closing works from any widget inside the
 * dialog: close and dismiss both end in finish, which looks up the barrier and hands it the
 * result. The dismissible flag lives on the barrier; the close button and dismiss obey it, while
 * close with a value does not.
 */
#include "shared/widgets/app_modal.h"

#include "shared/theme/velmora_tokens.h"
#include "shared/widgets/accent_icon_tile.h"
#include "shared/widgets/accessible_roles.h"
#include "shared/widgets/action_button.h"
#include "shared/widgets/frame_divider.h"
#include "shared/widgets/modal_barrier.h"
#include "shared/widgets/token_label.h"
#include "shared/widgets/transparent_scroll_page.h"
#include "shared/widgets/wrap_layout.h"

#include <algorithm>
#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace velmora {

namespace {

const QString kCloseText = u"Kapat"_s;

// The body's scrolling area asks for the body's full height, so short bodies need no scrolling
// and the dialog only scrolls when the window is too small.
class BodyScrollArea final : public QScrollArea {
public:
    explicit BodyScrollArea(QWidget* parent = nullptr)
        : QScrollArea(parent)
    {
        // The page follows the viewport's width, so its texts wrap to it and no horizontal bar is
        // needed.
        setWidgetResizable(true);
        setFrameShape(QFrame::NoFrame);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        viewport()->setAutoFillBackground(false);
    }

    QSize sizeHint() const override { return widget() ? widget()->sizeHint() : QSize(); }

    // A body whose layout changed changes the height the dialog asks for, and the height the
    // body is given: a change of its height for width alone reaches no one else.
    void watchBody() { widget()->installEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == widget() && event->type() == QEvent::LayoutRequest) {
            updateGeometry();
            // updateGeometry speaks to the layout around the area; this request is for the area
            // itself, which refits its page on it once the present event is through.
            QCoreApplication::postEvent(this, new QEvent(QEvent::LayoutRequest));
        }
        return QScrollArea::eventFilter(watched, event);
    }

    // Lets the layout squeeze the area to whatever the window leaves; the rest is reached by
    // scrolling.
    QSize minimumSizeHint() const override { return {0, 0}; }
    bool hasHeightForWidth() const override { return true; }
    // A body that wraps to 180 at this width but has a minimum hint of 220 gets 220.
    int heightForWidth(int width) const override
    {
        if (!widget())
            return 0;
        const int wanted = widget()->hasHeightForWidth() ? widget()->heightForWidth(width)
                                                         : widget()->sizeHint().height();
        // The area lays the body out no lower than its minimum (wrapped texts ask for more
        // there than for their width): asking for less would hide its end (a failed load's
        // "Tekrar dene") below the visible part.
        return std::max({wanted, widget()->minimumSizeHint().height(), widget()->minimumHeight()});
    }
};

// Holds a body that scrolls itself: asks for its height, but takes whatever the window leaves.
class ScrollingBodyHolder final : public QWidget {
public:
    ScrollingBodyHolder(int height, QWidget* parent)
        : QWidget(parent)
        , m_height(height)
    {
    }

    QSize sizeHint() const override { return {QWidget::sizeHint().width(), m_height}; }
    QSize minimumSizeHint() const override { return {0, 0}; }

private:
    int m_height;
};

} // namespace

// escapeAllowed is moved out of content in the initialiser list, so the constructor's body must
// read the member instead.
AppModal::AppModal(AppModalContent content, std::function<void()> onClose, QWidget* parent)
    : GlassSurface(0, kRadius, parent)
    , m_maxWidth(content.maxWidth)
    , m_maxHeight(content.maxHeight)
    , m_body(content.body)
    , m_barrierOpacity(content.barrierOpacity)
    , m_barrierDismissible(content.barrierDismissible)
    , m_escapeAllowed(std::move(content.escapeAllowed))
{
    installAccessibleRoles();
    // Over the dimmed window a translucent glass turns grey and shows the page through: the
    // dialog is one calm surface its texts keep their contrast on.
    setSolid(true);
    setObjectName(u"appModal"_s);
    setAccessibleName(content.title);
    // Relies on GlassSurface having installed a QVBoxLayout already; static_cast does not check
    // it.
    auto* column = static_cast<QVBoxLayout*>(layout());

    auto* header = new QWidget(this);
    auto* headerRow = new QHBoxLayout(header);
    headerRow->setContentsMargins(24, 22, 20, 18);
    headerRow->setSpacing(16);
    headerRow->addWidget(
        new AccentIconTile(content.icon, {50, 16, 24, /* outlined */ true}, header), 0,
        Qt::AlignTop);
    auto* titles = new QVBoxLayout;
    titles->setSpacing(4);
    m_title = new TokenLabel(content.title, TokenLabel::Role::Primary, 24, QFont::Black, header);
    m_title->setObjectName(u"appModalTitle"_s);
    m_title->setWordWrap(true);
    titles->addWidget(m_title);
    m_subtitle = new TokenLabel({}, TokenLabel::Role::Muted, 14, QFont::Normal, header);
    m_subtitle->setObjectName(u"appModalSubtitle"_s);
    m_subtitle->setWordWrap(true);
    m_subtitle->setTextFormat(Qt::RichText);
    titles->addWidget(m_subtitle);
    // Called once the label exists, so an empty subtitle starts out hidden.
    setSubtitle(content.subtitle);
    headerRow->addLayout(titles, 1);
    for (QWidget* action : std::as_const(content.headerActions))
        headerRow->addWidget(action, 0, Qt::AlignTop);
    // Without a close action m_closeButton stays null, which setDismissible allows for.
    if (onClose) {
        auto* close = new ActionButton({}, std::move(onClose), header);
        close->setObjectName(u"appModalClose"_s);
        close->setIconName(u"close"_s);
        close->setToolTip(kCloseText);
        close->setAccessibleName(kCloseText);
        headerRow->addWidget(close, 0, Qt::AlignTop);
        m_closeButton = close;
    }
    column->addWidget(header);
    column->addWidget(new FrameDivider(this));

    // The padding lies inside the holder: a wanted height of 600 makes it ask for 600 + 2 * 28 =
    // 656.
    if (content.scrollingBodyHeight > 0) {
        auto* holder =
            new ScrollingBodyHolder(content.scrollingBodyHeight + 2 * kBodyPadding, this);
        holder->setObjectName(u"appModalBody"_s);
        auto* holderLayout = new QVBoxLayout(holder);
        holderLayout->setContentsMargins(kBodyPadding, kBodyPadding, kBodyPadding, kBodyPadding);
        if (m_body)
            holderLayout->addWidget(m_body);
        column->addWidget(holder, 1);
    } else {
        auto* scroll = new BodyScrollArea(this);
        scroll->setObjectName(u"appModalBody"_s);
        auto* padded = new QWidget(scroll);
        auto* paddedLayout = new QVBoxLayout(padded);
        paddedLayout->setContentsMargins(kBodyPadding, kBodyPadding, kBodyPadding, kBodyPadding);
        if (m_body)
            paddedLayout->addWidget(m_body);
        setTransparentScrollPage(scroll, padded);
        // watchBody dereferences the area's widget, so the page must be in place first.
        scroll->watchBody();
        column->addWidget(scroll, 1);
    }

    if (!content.actions.isEmpty()) {
        column->addWidget(new FrameDivider(this));
        auto* footer = new QWidget(this);
        footer->setObjectName(u"appModalActions"_s);
        auto* rows = new QVBoxLayout(footer);
        rows->setContentsMargins(24, 16, 24, 20);
        rows->setSpacing(10);
        // A piece that asks for the whole width (a document's one "Kapat", a failed save's
        // message) spans the footer in a row of its own; the buttons wrap at its end below.
        WrapLayout* buttons = nullptr;
        for (QWidget* action : std::as_const(content.actions)) {
            // The flag is part of Expanding and MinimumExpanding, but not of Preferred, Minimum or
            // Fixed.
            if (action->sizePolicy().horizontalPolicy() & QSizePolicy::ExpandFlag) {
                rows->addWidget(action);
                continue;
            }
            // Made at the first ordinary button and shared by the later ones. A message followed
            // by two buttons gives two rows; a wide piece that comes after a button lands below
            // them all.
            if (!buttons) {
                buttons = new WrapLayout(10, Qt::AlignRight);
                rows->addLayout(buttons);
            }
            buttons->addWidget(action);
        }
        column->addWidget(footer);
    }
}

QString AppModal::title() const
{
    return m_title->text();
}

void AppModal::setTitle(const QString& title)
{
    m_title->setText(title);
    setAccessibleName(title);
}

QString AppModal::subtitle() const
{
    // Read from the accessible name, since the label's own text is markup.
    return m_subtitle->accessibleName();
}

void AppModal::setSubtitle(const QString& subtitle)
{
    // Escaped, so a subtitle such as "A < B" shows as written instead of being read as markup. The
    // line height is what needs rich text.
    m_subtitle->setText(u"<div style=\"line-height:135%\">"_s + subtitle.toHtmlEscaped()
                        + u"</div>"_s);
    m_subtitle->setAccessibleName(subtitle);
    m_subtitle->setVisible(!subtitle.isEmpty());
}

AppModal* AppModal::containing(const QWidget* from)
{
    // Starts at the widget itself, so a dialog finds itself; a null start gives null.
    for (const QWidget* w = from; w; w = w->parentWidget()) {
        if (auto* modal = qobject_cast<AppModal*>(const_cast<QWidget*>(w)))
            return modal;
    }
    return nullptr;
}

bool AppModal::hasHeightForWidth() const
{
    // Wrapped titles and bodies grow taller as the dialog narrows.
    return true;
}

int AppModal::heightForWidth(int width) const
{
    return layout()->totalHeightForWidth(width);
}

ModalBarrier* AppModal::open(QWidget* context, AppModalContent content)
{
    // The close action is needed to construct the dialog it closes, so it shares a pointer that is
    // filled in afterwards. The QPointer turns null when the dialog is deleted, and the action
    // then does nothing.
    auto self = std::make_shared<QPointer<AppModal>>();
    std::function<void()> onClose;
    if (content.closeButton) {
        onClose = [self, closeValue = std::move(content.closeValue)] {
            auto* barrier = *self ? ModalBarrier::containing(*self) : nullptr;
            // Asked at the moment of the press, because setDismissible can change it while the
            // dialog is open.
            if (barrier && barrier->isDismissible())
                barrier->finish(closeValue ? closeValue() : QVariant());
        };
    }
    // Copied out before content is moved into the dialog.
    const bool dismissible = content.dismissible;
    auto* dialog = new AppModal(std::move(content), std::move(onClose));
    *self = dialog;
    // setDismissible looks the barrier up from the dialog, so it can only follow this line.
    auto* barrier = new ModalBarrier(context, dialog);
    if (!dismissible)
        setDismissible(dialog, false);
    return barrier;
}

void AppModal::setDismissible(QWidget* from, bool dismissible)
{
    ModalBarrier* barrier = ModalBarrier::containing(from);
    if (!barrier) {
        qWarning("AppModal: the widget is not inside a modal dialog");
        return;
    }
    barrier->setDismissible(dismissible);
    if (QWidget* close = barrier->dialog()->m_closeButton)
        close->setVisible(dismissible);
}

void AppModal::dismiss(QWidget* from)
{
    ModalBarrier* barrier = ModalBarrier::containing(from);
    // Without a barrier this falls through to finish, which logs the warning.
    if (barrier && !barrier->isDismissible())
        return;
    finish(from, QVariant());
}

void AppModal::finish(QWidget* from, const QVariant& result)
{
    // Dismissibility is not checked here, so an action can close with its value while the dialog
    // refuses to be dismissed.
    if (ModalBarrier* barrier = ModalBarrier::containing(from))
        barrier->finish(result);
    else
        qWarning("AppModal: the widget is not inside a modal dialog");
}

void AppModal::connectResult(ModalBarrier* barrier, std::function<void(const QVariant&)> onResult)
{
    // The barrier is sender and context at once, so the connection and whatever onResult captured
    // go with it. If it is destroyed before finished fires, the promise held by show goes too, and
    // QPromise then cancels the future.
    QObject::connect(barrier, &ModalBarrier::finished, barrier, std::move(onResult));
}

} // namespace velmora

#include "moc_app_modal.cpp"
