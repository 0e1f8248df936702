#pragma once

#include "shared/widgets/token_label.h"

#include <QFont>
#include <QLocale>
#include <QString>

class QLayout;
class QWidget;

namespace velmora {

// The planner's month and day names are Turkish whatever the system's language.
const QLocale& plannerLocale();

// The planner's panels: radius 20 on a light or dark ground that follows the theme.
QWidget* plannerPanel(const QString& name, QWidget* parent);

// The planner redraws from its state; a button that caused the redraw may still be in its
// signal, so widgets leave at once and are deleted later. A focus inside them moves to the
// layout's widget, not on down the chain.
void clearPlannerLayout(QLayout* layout);

// Shows a redrawn layout's widgets at once rather than on the next turn of the event loop: the
// panel keeps its height through the redraw, so a scroll area around it does not jump to the top.
// A hidden panel is left to show them itself.
void showPlannerLayoutNow(QLayout* layout);

QString plannerKindLabel(const QString& kind);

} // namespace velmora
