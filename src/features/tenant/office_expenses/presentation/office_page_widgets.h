#pragma once

#include "shared/widgets/token_label.h"

#include <QFont>
#include <QList>
#include <QString>

class QWidget;

namespace velmora {

class TextButton;

// The office expenses page's own pieces, shared by its sections.

// An accent icon button read by its tip.
TextButton* officeIconButton(const QString& icon, const QString& tip, QWidget* parent = nullptr);
// The widgets side by side, `gap` apart.
QWidget* officeRow(QList<QWidget*> widgets, int gap = 4);

} // namespace velmora
