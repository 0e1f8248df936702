#pragma once

#include "shared/kit/choice_pill.h"
#include "shared/widgets/pending_layouts.h"
#include "shared/widgets/sideways_scroll_row.h"

#include <algorithm>
#include <functional>
#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAccessible>
#include <QCoreApplication>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QTest>
#include <QWidget>
#include <QWindow>

namespace velmora::testing {

// Whether `widget` is named `name`: exactly, or by its start where `name` ends in "-" or "_".
inline bool named(const QWidget* widget, const QString& name)
{
    if (name.endsWith(u'-') || name.endsWith(u'_'))
        return widget->objectName().startsWith(name);
    return widget->objectName() == name;
}

// The shown widgets under `root` named `name` ("a/b": those named b inside one named a), in the
// order of their place on screen (top to bottom, then left to right).
inline QList<QWidget*> shownNamed(QWidget* root, const QString& name)
{
    QList<QWidget*> within{root};
    const QStringList path = name.split(u'/');
    for (const QString& step : path) {
        QList<QWidget*> found;
        for (QWidget* parent : std::as_const(within)) {
            const QList<QWidget*> widgets = parent->findChildren<QWidget*>();
            for (QWidget* widget : widgets) {
                if (named(widget, step) && widget->isVisible() && !found.contains(widget))
                    found << widget;
            }
        }
        within = found;
    }
    std::stable_sort(within.begin(), within.end(), [root](QWidget* a, QWidget* b) {
        const QPoint pa = a->mapTo(root, QPoint()), pb = b->mapTo(root, QPoint());
        return pa.y() != pb.y() ? pa.y() < pb.y() : pa.x() < pb.x();
    });
    return within;
}

// The part of `widget` a person sees inside the window, in the window's coordinates.
inline QRect seenPart(const QWidget* widget, const QWidget* window)
{
    const QRect visible = widget->visibleRegion().boundingRect();
    if (visible.isEmpty())
        return {};
    return QRect(widget->mapTo(window, visible.topLeft()), visible.size())
        .intersected(window->rect());
}

// A person's click: pressed and released at `point` of the window, so that whatever lies there
// on screen takes it.
inline void clickInWindow(QWidget* window, const QPoint& point)
{
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, point);
}

// Scrolls every scrolling area that holds `widget` so that it comes into view.
inline void scrollToShow(QWidget* widget)
{
    QWidget* inner = widget;
    for (QWidget* above = widget->parentWidget(); above; above = above->parentWidget()) {
        if (auto* area = qobject_cast<QScrollArea*>(above); area && area->widget()) {
            // With room round it: a sideways row shows a choice cut at its ends.
            area->ensureWidgetVisible(inner, SidewaysScrollRow::kHintWidth + 2, 0);
            inner = area;
        }
    }
    QCoreApplication::processEvents();
}

// `look` at `page` as it stands, then at every screenful of each scrolling area in it that holds
// more than it shows, from its top to its bottom, as a person scrolls down to read the rest. The
// areas go back to where they were.
inline void lookThroughScrolling(QWidget* page, const std::function<void()>& look)
{
    look();
    const QList<QAbstractScrollArea*> areas = page->findChildren<QAbstractScrollArea*>();
    for (QAbstractScrollArea* area : areas) {
        QScrollBar* bar = area->verticalScrollBar();
        if (!area->isVisible() || bar->maximum() <= bar->minimum())
            continue;
        scrollToShow(area);
        const int start = bar->value();
        // Each step leaves a little of the last screenful in view, as a page down does.
        const int step = qMax(40, area->viewport()->height() * 9 / 10);
        for (int value = bar->minimum(); value < bar->maximum();) {
            value = qMin(value + step, bar->maximum());
            bar->setValue(value);
            QCoreApplication::processEvents();
            look();
        }
        bar->setValue(start);
        QCoreApplication::processEvents();
    }
}

// A control that changes what a page shows: a tab, a segment or a choice pill.
inline bool changesTheView(QAbstractButton* button)
{
    if (!button->isCheckable())
        return false;
    if (qobject_cast<ChoicePill*>(button))
        return true;
    const QAccessibleInterface* face = QAccessible::queryAccessibleInterface(button);
    return face
           && (face->role() == QAccessible::PageTab || face->role() == QAccessible::RadioButton);
}

// `look` at `page` as it stands, then chooses each of its tabs, segments and choice pills in turn
// (those a choice brings into view too), as a person clicks through them, and looks again once
// `settled` holds after each. False when a choice did not settle.
inline bool lookThroughChoices(QWidget* page, const std::function<bool()>& settled,
                               const std::function<void()>& look)
{
    look();
    QSet<QAbstractButton*> tried;
    for (;;) {
        QAbstractButton* next = nullptr;
        const QList<QAbstractButton*> buttons = page->findChildren<QAbstractButton*>();
        for (QAbstractButton* button : buttons) {
            if (!tried.contains(button) && button->isVisible() && button->isEnabled()
                && changesTheView(button)) {
                next = button;
                break;
            }
        }
        if (!next)
            return true;
        tried.insert(next);
        if (next->isChecked() && !qobject_cast<ChoicePill*>(next))
            continue;
        // As a person chooses it: brought into view, then a real click at its middle. Bringing
        // it into view lets pending work run, which may rebuild what holds it.
        const QPointer<QAbstractButton> chosen = next;
        scrollToShow(next);
        if (!chosen || !chosen->isVisible())
            continue;
        QTest::mouseClick(chosen, Qt::LeftButton, {}, chosen->rect().center());
        QCoreApplication::processEvents();
        if (!QTest::qWaitFor(settled, stretched(20000)))
            return false;
        settlePendingLayouts();
        QCoreApplication::processEvents();
        look();
    }
}

} // namespace velmora::testing
