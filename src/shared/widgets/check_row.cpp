#include "shared/widgets/check_row.h"

#include "shared/widgets/token_label.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionButton>

namespace velmora {

CheckRow::CheckRow(const QString& label, QWidget* parent)
    : QWidget(parent)
    , m_box(new QCheckBox(this))
    , m_label(new TokenLabel(label, TokenLabel::Role::Primary, 14, QFont::Normal, this))
{
    m_box->setAccessibleName(label);
    m_label->setWordWrap(true);
    m_label->setCursor(Qt::PointingHandCursor);
    m_label->installEventFilter(this);
    m_box->installEventFilter(this);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(kLabelGap);
    row->addWidget(m_box, 0, Qt::AlignTop);
    row->addWidget(m_label, 1);
}

QString CheckRow::label() const
{
    return m_label->text();
}

void CheckRow::fitBoxToIndicator()
{
    // A box without text still keeps the style's room for a label after its indicator; the label
    // stands beside it here, so the box is only as wide as its indicator.
    QStyleOptionButton option;
    option.initFrom(m_box);
    const QRect indicator =
        m_box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, m_box);
    if (indicator.isValid())
        m_box->setFixedWidth(indicator.right() + 1);
}

bool CheckRow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_box
        && (event->type() == QEvent::Polish || event->type() == QEvent::StyleChange)) {
        fitBoxToIndicator();
        return false;
    }
    if (watched == m_label && event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton && m_box->isEnabled()) {
        m_box->click();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace velmora

#include "moc_check_row.cpp"
