#include "shared/widgets/check_row.h"

#include "shared/widgets/token_label.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace velmora {

CheckRow::CheckRow(const QString& label, QWidget* parent)
    : CheckRow(label, CheckRowText{}, parent)
{
}

CheckRow::CheckRow(const QString& label, const CheckRowText& text, QWidget* parent)
    : QWidget(parent)
    , m_box(new QCheckBox(this))
    , m_label(new TokenLabel(label, TokenLabel::Role::Primary, text.size, text.weight, this))
{
    m_box->setAccessibleName(label);
    m_label->setWordWrap(true);
    m_label->setCursor(Qt::PointingHandCursor);
    m_label->installEventFilter(this);
    m_box->installEventFilter(this);
    // The box stands beside the label's first line; the pair is centred in a row taller than it
    // (beside a button), so a one-line label and its box share one middle.
    m_label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    outer->addStretch(1);
    auto* row = new QHBoxLayout();
    row->setSpacing(kLabelGap);
    m_boxColumn = new QVBoxLayout();
    m_boxColumn->setContentsMargins(0, 0, 0, 0);
    m_boxColumn->addWidget(m_box);
    m_boxColumn->addStretch(1);
    row->addLayout(m_boxColumn);
    if (text.detail.isEmpty()) {
        row->addWidget(m_label, 1);
    } else {
        m_detail = new TokenLabel(text.detail, TokenLabel::Role::Muted, 11, QFont::Normal, this);
        m_detail->setObjectName(u"checkRowDetail"_s);
        m_detail->setWordWrap(true);
        m_detail->setCursor(Qt::PointingHandCursor);
        m_detail->installEventFilter(this);
        auto* texts = new QVBoxLayout();
        texts->setSpacing(2);
        texts->addWidget(m_label);
        texts->addWidget(m_detail);
        row->addLayout(texts, 1);
    }
    outer->addLayout(row);
    outer->addStretch(1);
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
    alignBoxWithFirstLine();
}

void CheckRow::alignBoxWithFirstLine()
{
    if (!m_boxColumn)
        return;
    // Whichever of the two is shorter moves down by half the difference.
    const int line = QFontMetrics(m_label->font()).height();
    const int box = m_box->sizeHint().height();
    m_boxColumn->setContentsMargins(0, qMax(0, (line - box) / 2), 0, 0);
    m_label->setContentsMargins(0, qMax(0, (box - line) / 2), 0, 0);
}

bool CheckRow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_label && event->type() == QEvent::FontChange)
        alignBoxWithFirstLine();
    if (watched == m_box
        && (event->type() == QEvent::Polish || event->type() == QEvent::StyleChange)) {
        fitBoxToIndicator();
        return false;
    }
    if ((watched == m_label || (m_detail && watched == m_detail))
        && event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton && m_box->isEnabled()) {
        m_box->click();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace velmora

#include "moc_check_row.cpp"
