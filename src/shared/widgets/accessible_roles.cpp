#include "shared/widgets/accessible_roles.h"

#include "shared/widgets/item_grid.h"
#include "shared/widgets/scroll_area_accessible.h"

#include <QAbstractButton>
#include <QAccessibleWidget>

using namespace Qt::StringLiterals;

namespace velmora {

namespace {

constexpr char kChoiceRole[] = "velmoraChoiceRole";

// A checkable button whose state the page sets in answer to a click. Qt's own interface toggles
// the check mark alone, which the page never hears of; here both actions click, as a person does,
// and the state read is the one the page has set.
class ChoiceAccessible final : public QAccessibleWidget {
public:
    ChoiceAccessible(QAbstractButton* button, QAccessible::Role role)
        : QAccessibleWidget(button, role)
    {
    }

    QString text(QAccessible::Text kind) const override
    {
        const QString text = QAccessibleWidget::text(kind);
        if (kind == QAccessible::Name && text.isEmpty())
            return button()->text();
        return text;
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.checkable = true;
        state.checked = button()->isChecked();
        state.pressed = button()->isDown();
        return state;
    }

    QStringList actionNames() const override
    {
        QStringList names = QAccessibleWidget::actionNames();
        if (button()->isEnabled())
            names = QStringList{toggleAction(), pressAction()} + names;
        return names;
    }

    void doAction(const QString& actionName) override
    {
        if (actionName != toggleAction() && actionName != pressAction()) {
            QAccessibleWidget::doAction(actionName);
            return;
        }
        if (button()->isEnabled())
            button()->click();
    }

private:
    QAbstractButton* button() const { return static_cast<QAbstractButton*>(widget()); }
};

// A long list whose items are widgets only in and near sight: read as a list, and told how many
// items it holds in all, so that a reader's browse mode knows there is more below what is built.
class ItemGridAccessible final : public QAccessibleWidget {
public:
    explicit ItemGridAccessible(ItemGrid* grid)
        : QAccessibleWidget(grid, QAccessible::List)
    {
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind != QAccessible::Description)
            return QAccessibleWidget::text(kind);
        const QString own = widget()->accessibleDescription();
        const QString count = static_cast<const ItemGrid*>(widget())->countText();
        return own.isEmpty() ? count : own + QStringLiteral(", ") + count;
    }
};

QAccessibleInterface* accessibleFor(const QString& className, QObject* object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    if (auto* grid = qobject_cast<ItemGrid*>(widget))
        return new ItemGridAccessible(grid);
    if (const QVariant role = widget->property(kChoiceRole); role.isValid()) {
        if (auto* button = qobject_cast<QAbstractButton*>(widget))
            return new ChoiceAccessible(button, role.value<QAccessible::Role>());
    }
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
        QAccessible::installFactory(scrollAreaAccessible);
        QAccessible::installFactory(accessibleFor);
        return true;
    }();
    Q_UNUSED(installed);
}

void exposeAsChoice(QAbstractButton* button, QAccessible::Role role)
{
    installAccessibleRoles();
    button->setProperty(kChoiceRole, QVariant::fromValue(role));
}

} // namespace velmora
