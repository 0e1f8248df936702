#include "shared/widgets/accessible_roles.h"

#include <QAccessibleWidget>
#include <QWidget>

using namespace Qt::StringLiterals;

namespace velmora {

namespace {

QAccessibleInterface* accessibleFor(const QString& className, QObject* object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    if (className == u"velmora::SnackBar")
        return new QAccessibleWidget(widget, QAccessible::AlertMessage);
    if (className == u"velmora::ProgressSpinner")
        return new QAccessibleWidget(widget, QAccessible::ProgressBar);
    if (className == u"velmora::AppModal")
        return new QAccessibleWidget(widget, QAccessible::Dialog);
    if (className == u"velmora::ConsoleTapCard")
        return new QAccessibleWidget(widget, QAccessible::Button);
    if (className == u"velmora::AppModalSection")
        return new QAccessibleWidget(widget, QAccessible::Grouping);
    return nullptr;
}

} // namespace

void installAccessibleRoles()
{
    static const bool installed = [] {
        QAccessible::installFactory(accessibleFor);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace velmora
