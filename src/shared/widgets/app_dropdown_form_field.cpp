/*
 * Paints a combo box by itself and opens a separate menu widget in place of the stock popup. A
 * pick in the menu reaches choose, which sets the index and emits activated by hand; the
 * constructor turns activated into valueChosen, so menu picks and the base class's key steps are
 * reported the same way. An index set from code reports nothing. The guarded pointer to the open
 * menu blocks a second one and also gives the field its focused look.
 */
#include "shared/widgets/app_dropdown_form_field.h"

#include "shared/theme/stock_widget_styler.h"
#include "shared/theme/velmora_tokens.h"
#include "shared/widgets/dropdown_menu.h"
#include "shared/widgets/field_decoration.h"
#include "shared/widgets/material_icon.h"
#include "shared/widgets/token_label.h"

#include <QEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QtMath>
#include <QWheelEvent>

using namespace Qt::StringLiterals;

namespace velmora {

namespace {
constexpr int kAppDropdownFormFieldHeight = 56;
// Room above the outline for the floating label's upper half.
constexpr int kAppDropdownFormFieldLabelRoom = 8;
constexpr int kAppDropdownFormFieldPaddingLeft = 16;
constexpr int kArrowArea = 44;
} // namespace

AppDropdownFormField::AppDropdownFormField(const QString& label, QWidget* parent)
    : QComboBox(parent)
{
    setObjectName(u"appDropdownFormField"_s);
    setProperty(StockWidgetStyler::kPaintsItself, true);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setLabel(label);
    setCurrentIndex(-1);
    connect(this, &QComboBox::activated, this,
            [this](int index) { emit valueChosen(itemData(index)); });
}

// An empty label becomes a one-space placeholder, because Qt treats an empty one as no placeholder
// and would select the first item added.
void AppDropdownFormField::setLabel(const QString& label)
{
    m_label = label;
    setAccessibleName(label);
    // With a placeholder the box keeps "no value" when items arrive instead of taking the first.
    setPlaceholderText(label.isEmpty() ? u" "_s : label);
    update();
}

QSize AppDropdownFormField::sizeHint() const
{
    // Measured unrounded, as the chosen text is cut: a text a fraction wider than its rounded
    // width would lose its end.
    const QFontMetricsF metrics(FieldDecoration::valueFont(font()));
    qreal widest = metrics.horizontalAdvance(m_label);
    for (int i = 0; i < count(); ++i)
        widest = qMax(widest, metrics.horizontalAdvance(itemText(i)));
    // Rounded up: a widest text of 120.3 gives 16 + 121 + 44 = 181 wide, and the height is 8 + 56
    // = 64.
    return {kAppDropdownFormFieldPaddingLeft + qCeil(widest) + kArrowArea,
            kAppDropdownFormFieldLabelRoom + kAppDropdownFormFieldHeight};
}

QSize AppDropdownFormField::minimumSizeHint() const
{
    // 16 + 44 + 40 = 100 wide; in a field this narrow, paintEvent shortens longer texts with an
    // ellipsis.
    return {kAppDropdownFormFieldPaddingLeft + kArrowArea + 40,
            kAppDropdownFormFieldLabelRoom + kAppDropdownFormFieldHeight};
}

void AppDropdownFormField::showPopup()
{
    if (m_menu || count() == 0)
        return;
    m_menu = new DropdownMenu(this, model(), currentIndex(), kMenuMaxHeight, kMenuRadius);
    connect(m_menu, &DropdownMenu::chosen, this, &AppDropdownFormField::choose);
    connect(m_menu, &DropdownMenu::closed, this, [this] { update(); });
    update();
}

void AppDropdownFormField::hidePopup()
{
    if (m_menu)
        m_menu->close();
}

void AppDropdownFormField::choose(int index)
{
    // setCurrentIndex does not emit activated, so both signals of a user's pick are sent here,
    // after the index, so that slots read the new value. Picking the current item again still
    // reports it.
    setCurrentIndex(index);
    emit activated(index);
    emit textActivated(itemText(index));
}

void AppDropdownFormField::setError(const std::optional<QString>& message)
{
    // Presence decides, not content: an empty message still marks the field as wrong.
    m_hasError = message.has_value();
    setAccessibleDescription(message.value_or(QString()));
    update();
}

void AppDropdownFormField::paintEvent(QPaintEvent*)
{
    const auto& tokens = velmoraTokens(this);
    QPainter painter(this);
    // In a field 64 high the box runs from 8 to 64, which puts the resting label's centre at 36.
    const QRectF box = QRectF(rect()).adjusted(0, kAppDropdownFormFieldLabelRoom, 0, 0);
    const bool hasValue = currentIndex() >= 0;
    FieldDecorationState state;
    state.label = m_label;
    state.focused = hasFocus() || m_menu;
    state.hasError = m_hasError;
    state.enabled = isEnabled();
    state.floatProgress = (hasValue || state.focused) ? 1 : 0;
    state.restingLabelX = kAppDropdownFormFieldPaddingLeft;
    state.restingLabelCentreY = box.center().y();
    FieldDecoration::paint(painter, this, box, state);

    painter.setRenderHint(QPainter::TextAntialiasing);
    if (hasValue) {
        const QFont itemFont = FieldDecoration::valueFont(font());
        painter.setFont(itemFont);
        painter.setPen(isEnabled() ? tokens.textPrimary : tokens.textMuted);
        // A field 200 wide leaves 200 - 16 - 44 = 140 for the text.
        const QRectF textRect = box.adjusted(kAppDropdownFormFieldPaddingLeft, 0, -kArrowArea, 0);
        painter.drawText(
            textRect, Qt::AlignLeft | Qt::AlignVCenter,
            QFontMetricsF(itemFont).elidedText(currentText(), Qt::ElideRight, textRect.width()));
    }
    // The 24 wide icon starts 6 into the arrow area of 44, which leaves 14 to its right.
    const QRectF arrow(box.right() - kArrowArea + 6, box.center().y() - 12, 24, 24);
    paintMaterialIcon(painter, arrow, u"keyboard_arrow_down", tokens.accent, 24);
}

void AppDropdownFormField::wheelEvent(QWheelEvent* event)
{
    // Passed on to the scrolling page: scrolling past the company switcher must not switch.
    event->ignore();
}

void AppDropdownFormField::keyPressEvent(QKeyEvent* event)
{
    if (!hasFocus()) {
        event->ignore();
        return;
    }
    // A stock combo box that is not editable ignores Enter and lets it travel to the parent; here
    // it opens the menu and goes no further.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        showPopup();
        return;
    }
    QComboBox::keyPressEvent(event);
}

void AppDropdownFormField::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::PaletteChange)
        update();
    QComboBox::changeEvent(event);
}

} // namespace velmora

#include "moc_app_dropdown_form_field.cpp"
