#include "shared/widgets/accessible_roles.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

using namespace Qt::StringLiterals;

namespace velmora {

namespace {

constexpr char kExposedAsButton[] = "velmoraExposedAsButton";

class TapButtonAccessible final : public QAccessibleWidget {
public:
    explicit TapButtonAccessible(QWidget* widget)
        : QAccessibleWidget(widget, QAccessible::Button)
    {
    }

    QStringList actionNames() const override
    {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& actionName) override
    {
        if (actionName != pressAction()) {
            QAccessibleWidget::doAction(actionName);
            return;
        }
        if (!widget()->isEnabled())
            return;
        // The widget's own keyboard path: the same checks as a person pressing Space on it.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, u" "_s);
        QCoreApplication::sendEvent(widget(), &press);
    }
};

QAccessibleInterface* accessibleFor(const QString& className, QObject* object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    if (widget->property(kExposedAsButton).toBool())
        return new TapButtonAccessible(widget);
    if (className == u"velmora::SnackBar")
        return new QAccessibleWidget(widget, QAccessible::AlertMessage);
    if (className == u"velmora::ProgressSpinner")
        return new QAccessibleWidget(widget, QAccessible::ProgressBar);
    if (className == u"velmora::AppModal")
        return new QAccessibleWidget(widget, QAccessible::Dialog);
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

void exposeAsButton(QWidget* widget)
{
    installAccessibleRoles();
    widget->setProperty(kExposedAsButton, true);
}

} // namespace velmora
