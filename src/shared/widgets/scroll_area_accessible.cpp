#include "shared/widgets/scroll_area_accessible.h"

#include <QAbstractScrollArea>
#include <QAccessibleWidget>
#include <QScrollBar>

using namespace Qt::StringLiterals;

namespace velmora {

namespace {

class ScrollAreaAccessible final : public QAccessibleWidget {
public:
    explicit ScrollAreaAccessible(QAbstractScrollArea* area)
        : QAccessibleWidget(area, QAccessible::Client)
    {
    }

    bool isValid() const override { return QAccessibleWidget::isValid() && area()->viewport(); }

    int childCount() const override { return int(children().size()); }

    QAccessibleInterface* child(int index) const override
    {
        const QWidgetList shown = children();
        if (index < 0 || index >= shown.size())
            return nullptr;
        return QAccessible::queryAccessibleInterface(shown.at(index));
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        if (!child || !child->object() || !child->object()->isWidgetType())
            return -1;
        return int(children().indexOf(static_cast<QWidget*>(child->object())));
    }

private:
    QAbstractScrollArea* area() const { return static_cast<QAbstractScrollArea*>(widget()); }

    // What a reader sees of the area, in Qt's order: the viewport, then the containers of the
    // scroll bars shown, then the corner widget when shown.
    QWidgetList children() const
    {
        QWidgetList list;
        QAbstractScrollArea* scrollArea = area();
        if (QWidget* viewport = scrollArea->viewport())
            list.append(viewport);
        for (const QScrollBar* bar :
             {scrollArea->horizontalScrollBar(), scrollArea->verticalScrollBar()}) {
            if (bar && bar->isVisible() && bar->parentWidget())
                list.append(bar->parentWidget());
        }
        if (QWidget* corner = scrollArea->cornerWidget(); corner && corner->isVisible())
            list.append(corner);
        return list;
    }
};

} // namespace

QAccessibleInterface* scrollAreaAccessible(const QString& className, QObject* object)
{
    // Item views and text edits are scroll areas too, but Qt gives them interfaces of their own
    // further down their class chain, before it reaches these names.
    if (className != u"QScrollArea" && className != u"QAbstractScrollArea")
        return nullptr;
    auto* area = qobject_cast<QAbstractScrollArea*>(object);
    return area ? new ScrollAreaAccessible(area) : nullptr;
}

} // namespace velmora
