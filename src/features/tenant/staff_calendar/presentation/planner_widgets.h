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

// The planner's panels: radius 20 on a fixed light or dark ground.
QWidget* plannerPanel(const QString& name, QWidget* parent);

TokenLabel* plannerLabel(const QString& text, TokenLabel::Role role, qreal size,
                         const QString& name, QWidget* parent,
                         QFont::Weight weight = QFont::Normal);

// The planner redraws from its state; a button that caused the redraw may still be in its
// signal, so widgets leave at once and are deleted later.
void clearPlannerLayout(QLayout* layout);

QString plannerKindLabel(const QString& kind);

} // namespace velmora
