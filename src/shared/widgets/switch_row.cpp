#include "shared/widgets/switch_row.h"

#include "shared/theme/velmora_tokens.h"
#include "shared/widgets/brand_colors.h"
#include "shared/widgets/enter_activation.h"
#include "shared/widgets/token_label.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace velmora {

AppSwitch::AppSwitch(QWidget* parent)
    : QAbstractButton(parent)
{
    setCheckable(true);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_Hover);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    connect(this, &QAbstractButton::toggled, this, [this] { update(); });
}

QSize AppSwitch::sizeHint() const
{
    return {kWidth + 4, kHeight + 4}; // room for the focus ring
}

void AppSwitch::paintEvent(QPaintEvent*)
{
    const auto& tokens = velmoraTokens(this);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF track(2, (height() - kHeight) / 2.0, kWidth, kHeight);
    const qreal opacity = isEnabled() ? 1.0 : 0.45;
    if (hasFocus() || underMouse()) {
        painter.setPen(QPen(withOpacity(tokens.accent, 0.35 * opacity), 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(track.adjusted(-1, -1, 1, 1), kHeight / 2.0 + 1, kHeight / 2.0 + 1);
    }
    painter.setPen(isChecked() ? Qt::NoPen : QPen(withOpacity(tokens.textMuted, opacity), 1.5));
    painter.setBrush(isChecked() ? withOpacity(tokens.accent, opacity)
                                 : withOpacity(tokens.glassBorder, opacity));
    painter.drawRoundedRect(track.adjusted(0.75, 0.75, -0.75, -0.75), kHeight / 2.0, kHeight / 2.0);
    const qreal thumb = isChecked() ? kHeight - 8 : kHeight - 12;
    const qreal centreX =
        isChecked() ? track.right() - kHeight / 2.0 : track.left() + kHeight / 2.0;
    painter.setPen(Qt::NoPen);
    painter.setBrush(isChecked() ? withOpacity(brandTheme(this).onPrimary, opacity)
                                 : withOpacity(tokens.textMuted, opacity));
    painter.drawEllipse(QPointF(centreX, track.center().y()), thumb / 2, thumb / 2);
}

void AppSwitch::keyPressEvent(QKeyEvent* event)
{
    if (clickOnEnter(*this, *event))
        return;
    QAbstractButton::keyPressEvent(event);
}

void AppSwitch::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::EnabledChange)
        update();
    QAbstractButton::changeEvent(event);
}

SwitchRow::SwitchRow(const QString& title, const QString& subtitle, QWidget* parent)
    : QWidget(parent)
    , m_switch(new AppSwitch(this))
    , m_title(new TokenLabel(title, TokenLabel::Role::Primary, 14, QFont::DemiBold, this))
    , m_subtitle(new TokenLabel(subtitle, TokenLabel::Role::Muted, 12.5, QFont::Normal, this))
{
    m_switch->setObjectName(u"switch"_s);
    m_switch->setAccessibleName(title);
    m_switch->setAccessibleDescription(subtitle);
    m_title->setObjectName(u"switchTitle"_s);
    m_title->setWordWrap(true);
    m_subtitle->setObjectName(u"switchSubtitle"_s);
    m_subtitle->setWordWrap(true);
    m_subtitle->setVisible(!subtitle.isEmpty());
    setCursor(Qt::PointingHandCursor);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    texts->addWidget(m_title);
    texts->addWidget(m_subtitle);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 4, 0, 4);
    row->setSpacing(12);
    row->addLayout(texts, 1);
    row->addWidget(m_switch, 0, Qt::AlignVCenter);
    connect(m_switch, &AppSwitch::clicked, this, [this](bool on) { emit toggled(on); });
}

bool SwitchRow::isOn() const
{
    return m_switch->isChecked();
}

void SwitchRow::setOn(bool on)
{
    m_switch->setChecked(on);
}

QString SwitchRow::title() const
{
    return m_title->text();
}

QString SwitchRow::subtitle() const
{
    return m_subtitle->text();
}

void SwitchRow::setSubtitle(const QString& subtitle)
{
    m_subtitle->setText(subtitle);
    m_subtitle->setVisible(!subtitle.isEmpty());
    m_switch->setAccessibleDescription(subtitle);
}

void SwitchRow::mousePressEvent(QMouseEvent* event)
{
    event->accept(); // so that the release comes here
}

void SwitchRow::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && m_switch->isEnabled()
        && rect().contains(event->position().toPoint()))
        m_switch->click();
    QWidget::mouseReleaseEvent(event);
}

} // namespace velmora

#include "moc_switch_row.cpp"
