#include "features/tenant/staff_calendar/presentation/planner_widgets.h"

#include "features/tenant/staff_calendar/domain/calendar_labels.h"
#include "shared/kit/tint_box.h"
#include "shared/theme/hues.h"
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
    // Painted, not a style sheet: a sheet would put the whole planner inside under the
    // style-sheet style, slow to polish, measure and paint, and fixed to the theme it was made in.
    auto* panel = new TintBox(
        [](const VelmoraTokens& tokens) {
            const bool dark = tokens.textPrimary.lightness() > 128;
            const QColor fill = QColor::fromRgba(dark ? hues::kCharcoal950 : hues::kChalk50);
            return TintBox::Tint{.fill = fill, .border = {}, .borderWidth = 0};
        },
        20, parent);
    panel->setObjectName(name);
    return panel;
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
