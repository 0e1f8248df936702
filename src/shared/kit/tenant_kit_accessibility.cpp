#include "shared/kit/tenant_kit_accessibility.h"

#include "shared/widgets/token_label.h"

#include <QAccessibleWidget>
#include <QLabel>

using namespace Qt::StringLiterals;

namespace velmora {

namespace {

constexpr const char* kHeadingProperty = "velmoraHeading";

// A label read as a heading; its name is its text unless it was given another.
class HeadingAccessible final : public QAccessibleWidget {
public:
    explicit HeadingAccessible(QWidget* widget)
        : QAccessibleWidget(widget, QAccessible::Heading)
    {
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name && widget()->accessibleName().isEmpty()) {
            if (const auto* label = qobject_cast<const QLabel*>(widget()))
                return label->text();
        }
        return QAccessibleWidget::text(kind);
    }
};

QAccessibleInterface* kitAccessibleFor(const QString& className, QObject* object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    if (className == u"velmora::StatusChip")
        return new QAccessibleWidget(widget, QAccessible::StaticText);
    if (className == u"velmora::TenantErrorText")
        return new QAccessibleWidget(widget, QAccessible::AlertMessage);
    if (className == u"velmora::TenantPageHeader" || className == u"velmora::TenantMetricCard"
        || className == u"velmora::TenantSection" || className == u"velmora::TenantEmptyState"
        || className == u"velmora::TenantTable")
        return new QAccessibleWidget(widget, QAccessible::Grouping);
    if (className == u"velmora::TokenLabel" && widget->property(kHeadingProperty).toBool())
        return new HeadingAccessible(widget);
    return nullptr;
}

} // namespace

void installTenantKitAccessibleRoles()
{
    static const bool installed = [] {
        QAccessible::installFactory(kitAccessibleFor);
        return true;
    }();
    Q_UNUSED(installed);
}

void markAsHeading(QWidget* label)
{
    installTenantKitAccessibleRoles();
    // Only read when the label's interface is made. An interface already made is never deleted
    // here to remake it: a screen reader may hold it, and the accessibility cache of Qt 6.4
    // forgets every interface of an object when one of them is deleted, leaving the others
    // behind for objects long gone. Headings are marked before they get their text
    // (headingLabel), which is when a label's interface is first made.
    label->setProperty(kHeadingProperty, true);
}

TokenLabel* headingLabel(const QString& text, qreal pixelSize, QWidget* parent)
{
    auto* label = new TokenLabel({}, TokenLabel::Role::Primary, pixelSize, QFont::Black, parent);
    markAsHeading(label);
    label->setText(text);
    return label;
}

} // namespace velmora
