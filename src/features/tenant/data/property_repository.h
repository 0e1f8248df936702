#pragma once

#include "features/tenant/data/deleted_property_model.h"
#include "features/tenant/data/managed_property_model.h"
#include "features/tenant/data/person_model.h"
#include "features/tenant/data/property_inputs.h"
#include "features/tenant/data/resident_created.h"
#include "features/tenant/data/tenant_option.h"
#include "features/tenant/data/unit_directory_model.h"

#include <optional>
#include <QFuture>

namespace velmora {

class ApiClient;

// The company's register of properties, blocks, units and people on the service. Holds only
// the client, so one repository serves any company: every call names the company itself, in
// the query key `tenant_id` or, for the creating calls, in the body.
class PropertyRepository final {
public:
    explicit PropertyRepository(ApiClient& client);

    // The companies the user may work in: all of them in preview, else the user's own.
    QFuture<QList<TenantOption>> listTenants(bool preview);

    QFuture<QList<ManagedPropertyModel>> listProperties(const QString& tenantId);
    QFuture<ManagedPropertyModel> createProperty(const QString& tenantId,
                                                 const PropertyDraft& draft);
    QFuture<void> updateProperty(const QString& tenantId, const ManagedPropertyModel& property,
                                 const QString& name, const QString& addressLine,
                                 const QString& district, const QString& city);
    // Moves the property to the trash.
    QFuture<void> deleteProperty(const QString& tenantId, const QString& propertyId,
                                 const QString& reason);
    QFuture<QList<DeletedPropertyModel>> listDeletedProperties(const QString& tenantId);
    QFuture<void> restoreProperty(const QString& tenantId, const QString& propertyId);

    QFuture<QList<UnitDirectoryModel>> listUnits(const QString& tenantId,
                                                 const std::optional<QString>& propertyId = {},
                                                 std::optional<bool> active = {});
    QFuture<void> updateUnit(const QString& tenantId, const UnitDirectoryModel& unit,
                             const UnitEdit& edit);

    QFuture<QList<PersonModel>> listPeople(const QString& tenantId);
    QFuture<ResidentCreated> assignResident(const QString& tenantId,
                                            const ResidentAssignment& assignment);
    QFuture<void> assignExistingPerson(const QString& tenantId, const QString& personId,
                                       const QString& unitId, bool isTitleOwner,
                                       const QString& occupancyType, bool occupiesUnit,
                                       const QDateTime& startsAt);
    QFuture<void> updatePerson(const QString& tenantId, const PersonModel& person,
                               const PersonDetails& details);
    // Ends an ownership or an occupancy, by the relation's type.
    QFuture<void> endRelation(const QString& tenantId, const UnitRelationModel& relation,
                              const QDateTime& endsAt);

private:
    ApiClient& m_client;
};

} // namespace velmora
