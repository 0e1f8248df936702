/*
 * Puts a transient message at the bottom of a window and takes it away again. showSnackBar
 * dismisses the bars it finds among the window's direct children, then builds and shows the new
 * one. Showing the bar starts a single-shot timer that ends in dismiss; the pointer stops that
 * timer on entering and starts it afresh on leaving. Whether fill() holds a colour decides the
 * look in two places, the inks chosen by the constructor and the layers drawn by paintEvent, so
 * the two must stay in step.
 */
#include "shared/widgets/snack_bar.h"

#include "shared/theme/hues.h"
#include "shared/theme/readable_ink.h"
#include "shared/theme/velmora_tokens.h"
#include "shared/widgets/accessible_roles.h"
#include "shared/widgets/action_button.h"
#include "shared/widgets/brand_colors.h"
#include "shared/widgets/material_icon_view.h"
#include "shared/widgets/shown_ground.h"
#include "shared/widgets/token_label.h"

#include <QAccessible>
#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace velmora {

namespace {

QString iconFor(SnackBarKind kind)
{
    switch (kind) {
    case SnackBarKind::Info:
        return u"info"_s;
    case SnackBarKind::Success:
        return u"check_circle"_s;
    case SnackBarKind::Warning:
        return u"warning_amber"_s;
    case SnackBarKind::Error:
        return u"error_outline"_s;
    }
    // Reached only by a value outside the enumerators. The switch has no default, so a compiler
    // can warn when a new kind is left out.
    return u"info"_s;
}

} // namespace

// An empty result is a signal, not a failure: the constructor then leaves the labels their theme
// inks, and paintEvent draws the theme's surface with a border.
std::optional<QColor> SnackBar::fillOf(SnackBarKind kind)
{
    switch (kind) {
    case SnackBarKind::Info:
        return std::nullopt;
    case SnackBarKind::Success:
        return QColor::fromRgba(kSuccessFillRgb);
    case SnackBarKind::Warning:
        return QColor::fromRgba(kWarningFillRgb);
    case SnackBarKind::Error:
        return QColor::fromRgba(kErrorFillRgb);
    }
    return std::nullopt;
}

SnackBar::SnackBar(QWidget* anchor, const QString& text, SnackBarOptions options)
    : WindowOverlay(anchor)
    , m_text(text)
    , m_options(std::move(options))
    , m_hideTimer(new QTimer(this))
{
    installAccessibleRoles();
    setObjectName(u"snackBar"_s);
    setAccessibleName(text);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_ShowWithoutActivating);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(18, 12, 12, 12);
    row->setSpacing(12);
    // fill() reads m_options, which the initialiser list has already filled. The `options`
    // parameter has been moved from by now, so the body uses the member throughout.
    const std::optional<QColor> filled = fill();
    auto* mark = new MaterialIconView(iconFor(m_options.kind), 22, TokenLabel::Role::Muted, this);
    mark->setObjectName(u"snackBarMark"_s);
    row->addWidget(mark);
    auto* message = new TokenLabel(text, TokenLabel::Role::Primary, 14, QFont::Medium, this);
    if (filled) {
        // The mark and the message lie on the bar's fill.
        setPaintedFill(this, [fill = *filled](const VelmoraTokens&) { return fill; });
        // The ink is worked out once and captured by value; it can stay fixed because an outcome's
        // fill does not follow the theme.
        const QColor ink = readableInk(QColor::fromRgba(hues::kWhite), *filled);
        mark->setInk([ink](const QWidget*) { return ink; });
        message->setInk([ink](const QWidget*) { return ink; });
    }
    message->setObjectName(u"snackBarText"_s);
    message->setWordWrap(true);
    row->addWidget(message, 1);
    // Without a label there is no button, and onAction is then never run.
    if (!m_options.actionLabel.isEmpty()) {
        auto* action = new ActionButton(
            m_options.actionLabel,
            [this] {
                // Calling an empty std::function throws, so a button without a handler just closes
                // the bar.
                if (m_options.onAction)
                    m_options.onAction();
                // This runs inside the button's own callback. dismiss only schedules the deletion,
                // so the button and this closure outlive the call.
                dismiss();
            },
            this);
        action->setObjectName(u"snackBarAction"_s);
        row->addWidget(action);
    }
    auto* shadow = new QGraphicsDropShadowEffect(this);
    shadow->setBlurRadius(28);
    shadow->setOffset(0, 8);
    shadow->setColor(QColor::fromRgbF(0, 0, 0, velmoraTokens(this).isDark() ? 0.6 : 0.18));
    setGraphicsEffect(shadow);

    m_hideTimer->setSingleShot(true);
    m_hideTimer->setInterval(m_options.durationMs);
    connect(m_hideTimer, &QTimer::timeout, this, &SnackBar::dismiss);
}

// Hides at once and leaves the deletion to the event loop, since callers may be running inside the
// bar or one of its children. A second call before the deletion does no harm.
void SnackBar::dismiss()
{
    m_hideTimer->stop();
    hide();
    deleteLater();
}

void SnackBar::placeInWindow(const QSize& windowSize)
{
    // At least 16 pixels stay free on each side: a window 1000 wide gives a bar of 560 at x = 220,
    // one 400 wide gives 368 at x = 16.
    const int width = qMin(kMaxWidth, windowSize.width() - 32);
    // The message wraps, so the height depends on the width and has to be asked for after it.
    const int height = layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(width)
                                                     : layout()->totalSizeHint().height();
    setGeometry((windowSize.width() - width) / 2, windowSize.height() - kBottomMargin - height,
                width, height);
}

void SnackBar::showEvent(QShowEvent* event)
{
    WindowOverlay::showEvent(event);
    // Started here and not in the constructor, so that the time counts from when the bar appears.
    m_hideTimer->start();
    // A live region: assistive technology announces the message without moving the focus.
    QAccessibleEvent alert(this, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
}

void SnackBar::enterEvent(QEnterEvent* event)
{
    // Kept while the pointer rests on it, so a message can be read to the end.
    m_hideTimer->stop();
    WindowOverlay::enterEvent(event);
}

void SnackBar::leaveEvent(QEvent* event)
{
    // Starts the whole duration again, not what was left of it.
    m_hideTimer->start();
    WindowOverlay::leaveEvent(event);
}

void SnackBar::paintEvent(QPaintEvent*)
{
    const auto& tokens = velmoraTokens(this);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath bar;
    // Half a pixel in, the one-pixel border is centred on the outermost pixels and is not cut off
    // at the widget's edge.
    bar.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 14, 14);
    if (const std::optional<QColor> filled = fill()) {
        painter.fillPath(bar, *filled);
        return;
    }
    painter.fillPath(bar, brandTheme(this).surface);
    painter.setPen(QPen(tokens.glassBorder, 1));
    painter.drawPath(bar);
}

SnackBar* showSnackBar(QWidget* anchor, const QString& text, SnackBarOptions options)
{
    if (!anchor)
        return nullptr;
    QWidget* window = anchor->window();
    // findChildren returns a list of its own and dismiss defers the deletion, so the loop never
    // meets a freed bar.
    for (auto* previous : window->findChildren<SnackBar*>(Qt::FindDirectChildrenOnly))
        previous->dismiss();
    auto* bar = new SnackBar(anchor, text, std::move(options));
    bar->show();
    return bar;
}

} // namespace velmora

#include "moc_snack_bar.cpp"
