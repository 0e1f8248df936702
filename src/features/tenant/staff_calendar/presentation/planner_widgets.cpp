#include "features/tenant/staff_calendar/presentation/planner_widgets.h"

#include "features/tenant/staff_calendar/domain/calendar_labels.h"
#include "shared/theme/velmora_tokens.h"

#include <QApplication>
#include <QLayout>
#include <QWidget>

using namespace Qt::StringLiterals;

namespace velmora {

const QLocale& plannerLocale()
{
    static const QLocale locale(QLocale::Turkish, QLocale::Turkey);
    return locale;
}

QWidget* plannerPanel(const QString& name, QWidget* parent)
{
    auto* panel = new QWidget(parent);
    panel->setObjectName(name);
    panel->setAttribute(Qt::WA_StyledBackground, true);
    const bool dark = velmoraTokens(parent).textPrimary.lightness() > 128;
    panel->setStyleSheet(u"QWidget#%1 { background: %2; border-radius: 20px; }"_s.arg(
        name, dark ? u"#151515"_s : u"#FCFCFC"_s));
    return panel;
}

TokenLabel* plannerLabel(const QString& text, TokenLabel::Role role, qreal size,
                         const QString& name, QWidget* parent, QFont::Weight weight)
{
    auto* label = new TokenLabel(text, role, size, weight, parent);
    label->setObjectName(name);
    label->setWordWrap(true);
    return label;
}

void clearPlannerLayout(QLayout* layout)
{
    while (QLayoutItem* item = layout->takeAt(0)) {
        if (QWidget* widget = item->widget()) {
            // Hiding the focused widget would hand the focus on down the chain, and a scroll area
            // on the way scrolls to it: the focus waits on the panel instead.
            if (QWidget* focused = QApplication::focusWidget();
                focused && widget->isAncestorOf(focused) && layout->parentWidget())
                layout->parentWidget()->setFocus(Qt::OtherFocusReason);
            widget->hide();
            widget->setParent(nullptr);
            widget->deleteLater();
        } else if (QLayout* inner = item->layout())
            clearPlannerLayout(inner);
        delete item;
    }
}

void showPlannerLayoutNow(QLayout* layout)
{
    // A hidden panel shows its new widgets with itself, laid out once at its real width.
    if (layout->parentWidget() && !layout->parentWidget()->isVisible())
        return;
    // Qt lays the whole column out again for every child shown in it; once, at the end, is
    // enough.
    layout->setEnabled(false);
    for (int i = 0; i < layout->count(); ++i) {
        QWidget* widget = layout->itemAt(i)->widget();
        if (widget && widget->isHidden() && !widget->testAttribute(Qt::WA_WState_ExplicitShowHide))
            widget->show();
    }
    layout->setEnabled(true);
    layout->activate();
}

QString plannerKindLabel(const QString& kind)
{
    return wire_labels::labelOrValue(calendarKindLabels, kind);
}

} // namespace velmora
