/*
 * Paints the selector's face by hand and opens a ShellPreviewMenu for it. The constructor turns
 * the shown shell into the button's text and tooltip; sizeHint measures that text and paintEvent
 * draws it, both from the same font, paddings and icon size. A click ends in openMenu, which keeps
 * one menu at a time. The choice is set at construction, so showing another shell takes a new
 * selector.
 */
#include "shared/workspace/shell_preview_selector.h"

#include "shared/navigation/shell_preview_labels.h"
#include "shared/theme/velmora_tokens.h"
#include "shared/widgets/enter_activation.h"
#include "shared/widgets/material_icon.h"
#include "shared/widgets/token_label.h"
#include "shared/workspace/shell_preview_menu.h"

#include <QEvent>
#include <QPainter>
#include <QPainterPath>

using namespace Qt::StringLiterals;

namespace velmora {

namespace {
constexpr qreal kShellPreviewSelectorRadius = 12;
constexpr int kShellPreviewSelectorPaddingV = 8;
constexpr int kShellPreviewSelectorPaddingH = 12;
constexpr int kPaddingHNarrow = 8;
constexpr qreal kShellPreviewSelectorIcon = 16;
constexpr qreal kIconNarrow = 18;

// Shared by sizeHint and paintEvent: with different fonts the measured width would no longer fit
// the drawn text.
QFont faceFont(const QWidget* widget)
{
    return fontWithPixelSize(widget->font(), 12, QFont::Bold);
}
} // namespace

ShellPreviewSelector::ShellPreviewSelector(ShellPreviewChoice choice, QWidget* parent)
    : KeyboardFocusRing(parent)
    , m_choice(std::move(choice))
{
    setObjectName(u"shellPreviewSelector"_s);
    setText(shellPreviewFaceText(m_choice.shownShell));
    setAccessibleName(text());
    setToolTip(shellPreviewTooltip(m_choice.shownShell));
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    connect(this, &QAbstractButton::clicked, this, &ShellPreviewSelector::openMenu);
}

void ShellPreviewSelector::openMenu()
{
    // m_menu is a QPointer and turns null once the menu is destroyed, so a press opens a new menu
    // only when the last one is gone.
    if (m_menu)
        return;
    m_menu = new ShellPreviewMenu(this, m_choice);
    m_menu->show();
}

ShellPreviewMenu* ShellPreviewSelector::menu() const
{
    return m_menu;
}

QSize ShellPreviewSelector::sizeHint() const
{
    const QFontMetrics metrics(faceFont(this));
    const int content = qMax(qRound(kIconNarrow), metrics.height());
    // The 12 is the two gaps paintEvent leaves around the text, 8 after the eye and 4 before the
    // unfold mark. The fixed part comes to 24 + 32 + 12 = 68.
    return {2 * kShellPreviewSelectorPaddingH + 2 * qRound(kShellPreviewSelectorIcon) + 12
                + metrics.horizontalAdvance(text()),
            2 * kShellPreviewSelectorPaddingV + content};
}

QSize ShellPreviewSelector::minimumSizeHint() const
{
    // Room for the eye alone: 2 * 8 + 18 = 34.
    return {2 * kPaddingHNarrow + qRound(kIconNarrow), sizeHint().height()};
}

void ShellPreviewSelector::paintEvent(QPaintEvent*)
{
    const auto& tokens = velmoraTokens(this);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);

    // The half-pixel inset puts the 1-wide outline on whole pixels, inside the widget.
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath shape;
    shape.addRoundedRect(box, kShellPreviewSelectorRadius, kShellPreviewSelectorRadius);
    painter.fillPath(shape, tokens.accentFaint);
    const bool focusRing = showsFocusRing();
    painter.setPen(QPen(focusRing ? tokens.accent : withOpacity(tokens.glassBorder, 0.35), 1));
    painter.drawPath(shape);

    if (isNarrow()) {
        QRectF eye(0, 0, kIconNarrow, kIconNarrow);
        eye.moveCenter(box.center());
        paintMaterialIcon(painter, eye, u"visibility", tokens.accent, kIconNarrow);
        return;
    }
    const qreal centreY = box.center().y();
    const QRectF eye(kShellPreviewSelectorPaddingH, centreY - kShellPreviewSelectorIcon / 2,
                     kShellPreviewSelectorIcon, kShellPreviewSelectorIcon);
    paintMaterialIcon(painter, eye, u"visibility", tokens.accent, kShellPreviewSelectorIcon);
    const QRectF unfold(width() - kShellPreviewSelectorPaddingH - kShellPreviewSelectorIcon,
                        centreY - kShellPreviewSelectorIcon / 2, kShellPreviewSelectorIcon,
                        kShellPreviewSelectorIcon);
    paintMaterialIcon(painter, unfold, u"unfold_more", tokens.textMuted, kShellPreviewSelectorIcon);
    const QFont font = faceFont(this);
    // At width 200 the eye spans 12 to 28 and the unfold mark 172 to 188, so the text gets 36 to
    // 168; what exceeds those 132 is elided.
    const QRectF textRect(eye.right() + 8, 0, unfold.left() - 4 - eye.right() - 8, height());
    painter.setFont(font);
    painter.setPen(tokens.textPrimary);
    painter.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter,
                     QFontMetricsF(font).elidedText(text(), Qt::ElideRight, textRect.width()));
}

void ShellPreviewSelector::changeEvent(QEvent* event)
{
    // The colours are read while painting, so a palette change needs a repaint to show.
    if (event->type() == QEvent::PaletteChange)
        update();
    QAbstractButton::changeEvent(event);
}

void ShellPreviewSelector::keyPressEvent(QKeyEvent* event)
{
    // A key that clickOnEnter takes stops here and does not reach the base class.
    if (clickOnEnter(*this, *event))
        return;
    QAbstractButton::keyPressEvent(event);
}

} // namespace velmora

#include "moc_shell_preview_selector.cpp"
