#pragma once

#include <QLayout>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <QWidgetItem>

namespace velmora::testing {

// Every shown widget below `root` (and `root`) whose layout measures it otherwise than it measures
// itself: a layout asks a widget that holds a layout of its own for that layout's height
// (QWidgetItem), never for the widget's own heightForWidth, so a widget whose heightForWidth says
// otherwise is given a height it did not ask for (a grid with an empty layout was given none).
inline QStringList sizesContradictingTheirLayout(QWidget* root)
{
    QStringList found;
    QList<QWidget*> widgets = root->findChildren<QWidget*>();
    widgets.prepend(root);
    for (QWidget* widget : std::as_const(widgets)) {
        if (!widget->isVisible() || !widget->layout() || !widget->hasHeightForWidth())
            continue;
        const int width = widget->width();
        const int own = widget->heightForWidth(width);
        if (own < 0)
            continue;
        const int bounded = qBound(widget->minimumHeight(), own, widget->maximumHeight());
        const int asLaidOut = QWidgetItem(widget).heightForWidth(width);
        if (asLaidOut != bounded)
            found << QStringLiteral("%1 (%2) asks %3 px at %4 px wide, its layout gives %5")
                         .arg(widget->objectName(),
                              QString::fromLatin1(widget->metaObject()->className()))
                         .arg(bounded)
                         .arg(width)
                         .arg(asLaidOut);
    }
    return found;
}

} // namespace velmora::testing
