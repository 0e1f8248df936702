#include "shared/widgets/app_date_field.h"

#include "core/async/guarded.h"
#include "shared/format/date_formats.h"
#include "shared/theme/velmora_tokens.h"
#include "shared/widgets/date_picker.h"
#include "shared/widgets/enter_activation.h"
#include "shared/widgets/field_decoration.h"
#include "shared/widgets/material_icon.h"
#include "shared/widgets/token_label.h"

#include <QEvent>
#include <QKeyEvent>
#include <QPainter>

using namespace Qt::StringLiterals;

namespace velmora {

namespace {
// The drop-down field's measures, so the two stand side by side in a row.
constexpr int kAppDateFieldHeight = 56;
constexpr int kAppDateFieldLabelRoom = 8;
constexpr int kAppDateFieldPaddingLeft = 16;
constexpr int kIconArea = 44;
} // namespace

AppDateField::AppDateField(const QString& label, QDate date, QDate firstDate, QDate lastDate,
                           QWidget* parent)
    : QAbstractButton(parent)
    , m_label(label)
    , m_firstDate(firstDate)
    , m_lastDate(lastDate)
    , m_picker([label](QWidget* context, QDate current, QDate first, QDate last) {
        return showDatePicker(
            context, {.title = label, .firstDate = first, .lastDate = last, .selected = current});
    })
{
    setObjectName(u"appDateField"_s);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setAccessibleName(label);
    connect(this, &QAbstractButton::clicked, this, &AppDateField::openPicker);
    setDate(date);
}

void AppDateField::setDate(QDate date)
{
    m_date = date;
    setText(shownText());
    setAccessibleDescription(shownText());
    update();
}

QString AppDateField::shownText() const
{
    if (!m_date.isValid() && !m_emptyText.isEmpty())
        return m_emptyText;
    return formatDay(m_date);
}

void AppDateField::setEmptyText(const QString& text)
{
    m_emptyText = text;
    setDate(m_date);
}

void AppDateField::setPicker(Picker picker)
{
    m_picker = std::move(picker);
}

void AppDateField::openPicker()
{
    if (!m_picker)
        return;
    // A day chosen after the field is gone is dropped.
    whenDone(
        m_picker(this, m_date.isValid() ? m_date : QDate::currentDate(), m_firstDate, m_lastDate),
        this,
        [this](const std::optional<QDate>& picked) {
            if (!picked || !picked->isValid())
                return;
            setDate(*picked);
            emit dateChosen(*picked);
        },
        [](const std::exception_ptr&) {});
}

QSize AppDateField::sizeHint() const
{
    const QFontMetrics metrics(fontWithPixelSize(font(), 14, QFont::DemiBold));
    const int widest = qMax(metrics.horizontalAdvance(m_label), metrics.horizontalAdvance(text()));
    return {kAppDateFieldPaddingLeft + widest + kIconArea,
            kAppDateFieldLabelRoom + kAppDateFieldHeight};
}

QSize AppDateField::minimumSizeHint() const
{
    return {kAppDateFieldPaddingLeft + kIconArea + 80,
            kAppDateFieldLabelRoom + kAppDateFieldHeight};
}

void AppDateField::paintEvent(QPaintEvent*)
{
    const QWidget* themed = parentWidget() ? parentWidget() : this;
    const auto& tokens = velmoraTokens(themed);
    QPainter painter(this);
    const QRectF box = QRectF(rect()).adjusted(0, kAppDateFieldLabelRoom, 0, 0);
    FieldDecorationState state;
    state.label = m_label;
    state.focused = hasFocus();
    state.enabled = isEnabled();
    state.floatProgress = 1;
    state.restingLabelX = kAppDateFieldPaddingLeft;
    state.restingLabelCentreY = box.center().y();
    FieldDecoration::paint(painter, themed, box, state);

    painter.setRenderHint(QPainter::TextAntialiasing);
    const QFont dayFont = fontWithPixelSize(font(), 14, QFont::DemiBold);
    painter.setFont(dayFont);
    painter.setPen(isEnabled() ? tokens.textPrimary : tokens.textMuted);
    const QRectF textRect = box.adjusted(kAppDateFieldPaddingLeft, 0, -kIconArea, 0);
    painter.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter,
                     QFontMetricsF(dayFont).elidedText(text(), Qt::ElideRight, textRect.width()));
    const QRectF icon(box.right() - kIconArea + 8, box.center().y() - 11, 22, 22);
    paintMaterialIcon(painter, icon, u"event", tokens.accent, 22);
}

void AppDateField::keyPressEvent(QKeyEvent* event)
{
    if (clickOnEnter(*this, *event))
        return;
    QAbstractButton::keyPressEvent(event);
}

void AppDateField::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::PaletteChange)
        update();
    QAbstractButton::changeEvent(event);
}

} // namespace velmora

#include "moc_app_date_field.cpp"
