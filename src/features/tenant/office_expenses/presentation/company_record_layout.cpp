/*
 * Builds an empty column panel without margins, so its fields line up with the form's rows and
 * keep the same gap.
 */
#include "features/tenant/office_expenses/presentation/company_record_layout.h"

#include <QVBoxLayout>
#include <QWidget>

namespace velmora {

QWidget* recordPanel(const QString& name, QWidget* parent)
{
    auto* panel = new QWidget(parent);
    panel->setObjectName(name);
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(kRecordFieldSpacing);
    return panel;
}

} // namespace velmora
