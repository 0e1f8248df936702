#pragma once

#include "features/tenant/data/managed_property_model.h"
#include "features/tenant/data/person_model.h"
#include "features/tenant/data/property_repository.h"
#include "features/tenant/data/unit_directory_model.h"
#include "features/tenant/domain/workspace/tenant_page_arguments.h"
#include "shared/loading/page_load.h"

#include <optional>
#include <QList>
#include <QWidget>

namespace velmora {

class TenantPageFrame;

// "Yönetilen yapılar" in its plain form: the company's properties with their units and people,
// as a list from which every dialog of the register opens (new property, edit, trash and
// restore; a unit's edit, adding an owner or a tenant, a person's card). Each dialog that reports
// a change reloads the list.
class PropertyRegisterPage final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PropertyRegisterPage)

public:
    using Arguments = TenantPageScope;

    struct Data {
        QList<ManagedPropertyModel> properties;
        QList<UnitDirectoryModel> units;
        QList<PersonModel> people;

        bool isEmpty() const { return properties.isEmpty(); }
    };

    explicit PropertyRegisterPage(const Arguments& arguments, QWidget* parent = nullptr);

    void setArguments(const Arguments& arguments);
    void reload();

    const Arguments& arguments() const { return m_arguments; }
    const PageLoad<Data>& load() const { return m_load; }
    TenantPageFrame* frame() const { return m_frame; }
    // Shows the units of the property with `propertyId` below the list.
    void selectProperty(const QString& propertyId);

private:
    void bind();
    void show();
    void showList();
    QWidget* propertyCard(const ManagedPropertyModel& property);
    QWidget* unitRow(const UnitDirectoryModel& unit, const QList<UnitDirectoryModel>& siblings);
    QList<UnitDirectoryModel> unitsOf(const ManagedPropertyModel& property) const;
    // Runs a dialog and reloads when it reports a change; a failure shows in a snack bar.
    void afterDialog(QFuture<bool> changed);

    Arguments m_arguments;
    std::optional<PropertyRepository> m_properties;
    PageLoad<Data> m_load;
    quint64 m_shownVersion = 0;
    QString m_selected;
    TenantPageFrame* m_frame;
    QWidget* m_list;
};

} // namespace velmora
