/*
 * Builds a small widget with a value over its caption, for tiles to place in their columns; the
 * parent given owns it.
 */
#include "features/tenant/property_hub/presentation/hub_figure.h"

#include "shared/widgets/token_label.h"

#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace velmora {

QWidget* hubFigure(const QString& value, const QString& caption, const QString& objectName,
                   QWidget* parent)
{
    auto* figure = new QWidget(parent);
    figure->setObjectName(objectName);
    // Gives the pair one accessible name, such as "12 daire".
    figure->setAccessibleName(value + u' ' + caption);
    auto* column = new QVBoxLayout(figure);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* number = new TokenLabel(value, TokenLabel::Role::Primary, 19, QFont::Black, figure);
    // This name is the same in every figure, so look for the value inside the figure with the
    // wanted object name.
    number->setObjectName(u"figureValue"_s);
    column->addWidget(number);
    column->addWidget(
        new TokenLabel(caption, TokenLabel::Role::Muted, 11.5, QFont::Normal, figure));
    return figure;
}

} // namespace velmora
