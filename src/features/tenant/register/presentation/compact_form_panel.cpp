/*
 * Draws a rounded group box around a body widget, either permanently open or foldable through a
 * clickable header. The constructor decides the kind once: an open panel gets a heading and a
 * hidden badge, an optional one gets a checkable SectionHeader. Only one of m_badge and m_expander
 * is therefore set, and the setters test the one they need. For an optional panel the header's
 * checked state drives everything: its toggled signal shows or hides the body and adjusts the
 * margins, so code that folds the panel should go through setExpanded().
 */
#include "features/tenant/register/presentation/compact_form_panel.h"

#include "shared/kit/status_chip.h"
#include "shared/theme/velmora_tokens.h"
#include "shared/widgets/enter_activation.h"
#include "shared/widgets/material_icon.h"
#include "shared/widgets/material_icon_view.h"
#include "shared/widgets/token_label.h"

#include <QAbstractButton>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace velmora {

namespace {

constexpr qreal kCompactFormPanelRadius = 18;
constexpr int kCompactFormPanelPadding = 16;

// The header of an optional section: icon, title, "İsteğe bağlı" and a chevron; a click folds or
// unfolds the body.
class SectionHeader final : public QAbstractButton {
public:
    SectionHeader(const QString& icon, const QString& title, QWidget* parent)
        : QAbstractButton(parent)
        , m_icon(icon)
    {
        setText(title);
        setAccessibleName(title);
        setAccessibleDescription(kOptional.toString());
        setCheckable(true);
        setCursor(Qt::PointingHandCursor);
        setFocusPolicy(Qt::StrongFocus);
        setAttribute(Qt::WA_Hover);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        // The chevron is chosen from the checked state while painting, so a toggle needs a
        // repaint.
        connect(this, &QAbstractButton::toggled, this, [this] { update(); });
    }

    QSize sizeHint() const override { return {240, 44}; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        const auto& tokens = velmoraTokens(this);
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // Focus gets the same fill as hovering, which lets keyboard users see where they are.
        if (hasFocus() || underMouse()) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(tokens.accentFaint);
            painter.drawRoundedRect(QRectF(rect()), 10, 10);
        }
        paintMaterialIcon(painter, QRectF(0, (height() - 19) / 2.0, 19, 19), m_icon, tokens.accent,
                          19);
        // Leaves 30 on the left for the icon and 30 on the right for the chevron. At a width of
        // 240 the texts run from 30 to 210 and the chevron starts at 214.
        const QRectF texts(30, 0, width() - 60, height());
        painter.setPen(tokens.textPrimary);
        painter.setFont(fontWithPixelSize(font(), 15, QFont::Black));
        // The title sits at the bottom of the upper half and the hint at the top of the lower
        // half, so both meet at the middle: at height 44, 2 to 22 and 22 to 44.
        painter.drawText(texts.adjusted(0, 2, 0, -height() / 2.0), Qt::AlignLeft | Qt::AlignBottom,
                         text());
        painter.setPen(tokens.textMuted);
        painter.setFont(fontWithPixelSize(font(), 11.5));
        painter.drawText(texts.adjusted(0, height() / 2.0, 0, 0), Qt::AlignLeft | Qt::AlignTop,
                         kOptional.toString());
        paintMaterialIcon(painter, QRectF(width() - 26, (height() - 22) / 2.0, 22, 22),
                          isChecked() ? u"expand_less" : u"expand_more", tokens.textMuted, 22);
    }

    void keyPressEvent(QKeyEvent* event) override
    {
        // Enter is tried first; other keys go on to the base class, which handles Space.
        if (clickOnEnter(*this, *event))
            return;
        QAbstractButton::keyPressEvent(event);
    }

private:
    static constexpr QStringView kOptional = u"İsteğe bağlı";
    QString m_icon;
};

} // namespace

CompactFormPanel::CompactFormPanel(const QString& icon, const QString& title, QWidget* body,
                                   Kind kind, QWidget* parent)
    : QWidget(parent)
    , m_body(body)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(kCompactFormPanelPadding, kCompactFormPanelPadding,
                               kCompactFormPanelPadding, kCompactFormPanelPadding);
    column->setSpacing(14);
    if (kind == Kind::Open) {
        auto* header = new QHBoxLayout;
        header->setSpacing(10);
        header->addWidget(new MaterialIconView(icon, 19, TokenLabel::Role::Accent, this));
        auto* heading = new TokenLabel(title, TokenLabel::Role::Primary, 15, QFont::Black, this);
        heading->setObjectName(u"panelTitle"_s);
        header->addWidget(heading, 1);
        m_badge = new StatusChip({}, StatusTone::danger, {}, this);
        m_badge->setObjectName(u"panelBadge"_s);
        m_badge->hide();
        header->addWidget(m_badge);
        column->addLayout(header);
    } else {
        // A folded section is only as tall as its header plus 6 above and below. The toggle
        // handler below raises the bottom margin to 16 while the body is open and puts it back on
        // folding.
        column->setContentsMargins(kCompactFormPanelPadding, 6, kCompactFormPanelPadding, 6);
        auto* header = new SectionHeader(icon, title, this);
        header->setObjectName(u"panelExpander"_s);
        m_expander = header;
        connect(header, &QAbstractButton::toggled, this, [this](bool open) {
            m_body->setVisible(open);
            layout()->setContentsMargins(kCompactFormPanelPadding, 6, kCompactFormPanelPadding,
                                         open ? kCompactFormPanelPadding : 6);
        });
        column->addWidget(header);
    }
    body->setParent(this);
    column->addWidget(body);
    // The header starts unchecked, so an optional body must start hidden for the two to agree.
    body->setVisible(kind == Kind::Open);
}

void CompactFormPanel::setBadgeText(const QString& text)
{
    // An optional panel has no badge, and the call does nothing there.
    if (!m_badge)
        return;
    m_badge->setLabel(text);
    m_badge->setVisible(!text.isEmpty());
}

bool CompactFormPanel::isExpanded() const
{
    // Reads the body's own hidden flag, not isVisible(), so the answer is also right before the
    // panel itself is on screen.
    return !m_body->isHidden();
}

void CompactFormPanel::setExpanded(bool expanded)
{
    // Setting the check state runs the same toggled handler as a click. Repeating the current
    // state emits nothing, and an open panel has no expander and stays open.
    if (m_expander)
        m_expander->setChecked(expanded);
}

void CompactFormPanel::paintEvent(QPaintEvent*)
{
    const auto& tokens = velmoraTokens(this);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(tokens.glassBorder, 1));
    painter.setBrush(withOpacity(tokens.accentFaint, 0.55));
    // The half-pixel inset puts the centre of the one-pixel outline inside the widget; on the bare
    // edge half of it would be clipped.
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), kCompactFormPanelRadius,
                            kCompactFormPanelRadius);
}

void CompactFormPanel::changeEvent(QEvent* event)
{
    // Colours are looked up while painting, so a palette change needs only a repaint.
    if (event->type() == QEvent::PaletteChange)
        update();
    QWidget::changeEvent(event);
}

} // namespace velmora

#include "moc_compact_form_panel.cpp"
