/*
 * Builds the icon buttons and button rows that the page's sections put on their tiles.
 */
#include "features/tenant/office_expenses/presentation/office_page_widgets.h"

#include "shared/widgets/text_button.h"

#include <QHBoxLayout>

namespace velmora {

TextButton* officeIconButton(const QString& icon, const QString& tip, QWidget* parent)
{
    auto* button = new TextButton(QString(), TextButton::Tone::Accent, parent);
    button->setIconName(icon);
    button->setToolTip(tip);
    // The button has no text, so without this assistive technology would have nothing to read.
    button->setAccessibleName(tip);
    return button;
}

QWidget* officeRow(QList<QWidget*> widgets, int gap)
{
    auto* row = new QWidget;
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(gap);
    // The layout reparents each widget to the row, so deleting the row deletes them too.
    for (QWidget* widget : widgets)
        line->addWidget(widget);
    return row;
}

} // namespace velmora
