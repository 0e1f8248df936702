/*
 * Lays out form fields in one line or one column, depending on whether each shown field's label
 * fits its share of the width. The choice is made anew when the row is resized and when a field is
 * shown or hidden, which the row learns through an event filter on its fields. Direction is the
 * only thing that changes; the fields stay in the same layout in the same order.
 */
#include "features/super_admin/workspace/presentation/kit/console_field_row.h"

#include "shared/widgets/app_text_field.h"
#include "shared/widgets/field_decoration.h"
#include "shared/widgets/token_label.h"

#include <cmath>
#include <QBoxLayout>
#include <QEvent>
#include <QFontMetricsF>
#include <QResizeEvent>

namespace velmora {

namespace {

constexpr int kConsoleFieldRowSpacing = 12;
// The room the decoration keeps after a floating label, to the outline's end.
constexpr int kConsoleFieldLabelEnd = 12;

// A fixed width sets minimum and maximum to the same value. The test for more than 0 leaves out a
// field whose width is pinned to nothing.
bool hasOwnWidth(const QWidget* field)
{
    return field->minimumWidth() > 0 && field->minimumWidth() == field->maximumWidth();
}

QString consoleFieldLabel(const QWidget* field)
{
    // A text field carries the name on its inner editor, so asking the outer widget would not give
    // the label to measure.
    if (const auto* text = qobject_cast<const AppTextField*>(field))
        return text->editor()->accessibleName();
    return field->accessibleName();
}

} // namespace

ConsoleFieldRow::ConsoleFieldRow(const QList<QWidget*>& fields, QWidget* parent)
    : QWidget(parent)
    , m_fields(fields)
    , m_layout(new QBoxLayout(QBoxLayout::LeftToRight, this))
{
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(kConsoleFieldRowSpacing);
    for (QWidget* field : m_fields) {
        m_layout->addWidget(field, hasOwnWidth(field) ? 0 : 1, Qt::AlignTop);
        field->installEventFilter(this);
    }
}

bool ConsoleFieldRow::isStacked() const
{
    return m_layout->direction() == QBoxLayout::TopToBottom;
}

int ConsoleFieldRow::labelRoom(const QWidget* field) const
{
    // Measured at the size of the floated label, not of the field's own text, since it is the
    // floated one that must fit; the sum is rounded up so that a fraction of a pixel cannot cut
    // it.
    const QFontMetricsF metrics(
        fontWithPixelSize(field->font(), FieldDecoration::kFloatingLabelSize));
    return int(std::ceil(FieldDecoration::kFloatingLabelX
                         + metrics.horizontalAdvance(consoleFieldLabel(field))))
           + kConsoleFieldLabelEnd;
}

void ConsoleFieldRow::place(int width)
{
    // The fields shown (a hidden one, such as a discount for a monthly cycle, takes no room).
    QList<const QWidget*> shown;
    for (const QWidget* field : std::as_const(m_fields)) {
        // isHidden() and not isVisible(): the latter is also false for a child whose parent is not
        // on screen, so it would drop fields merely because the row is not shown yet.
        if (!field->isHidden())
            shown.append(field);
    }
    // With a width of 400 and three fields shown, one of them fixed at 120, the two gaps leave
    // 376, the fixed field leaves 256, and the other two get 128 each. A label that needs 130 then
    // stacks the row.
    int shared = width - kConsoleFieldRowSpacing * int(std::max<qsizetype>(0, shown.size() - 1));
    int sharing = 0;
    for (const QWidget* field : std::as_const(shown)) {
        if (hasOwnWidth(field))
            shared -= field->width();
        else
            ++sharing;
    }
    // With no sharing field the share is not used, and the test avoids a division by zero.
    const int share = sharing > 0 ? shared / sharing : 0;
    bool fits = true;
    for (const QWidget* field : std::as_const(shown))
        fits = fits && labelRoom(field) <= (hasOwnWidth(field) ? field->width() : share);
    // By the width alone, so a turn never changes what it is decided by.
    m_layout->setDirection(fits ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
}

void ConsoleFieldRow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    place(event->size().width());
}

bool ConsoleFieldRow::eventFilter(QObject* watched, QEvent* event)
{
    // Showing or hiding a field need not resize the row, so resizeEvent alone would miss it. The
    // event is passed on, not consumed.
    if (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent)
        place(width());
    return QWidget::eventFilter(watched, event);
}

} // namespace velmora

#include "moc_console_field_row.cpp"
