#pragma once

#include "core/json/json_reader.h"
#include "core/network/api_request.h"
#include "core/network/company_scope.h"
#include "features/tenant/register/data/deleted_property_model.h"
#include "features/tenant/register/data/managed_property_model.h"
#include "features/tenant/register/data/person_model.h"
#include "features/tenant/register/data/property_inputs.h"
#include "features/tenant/register/data/resident_created.h"
#include "features/tenant/register/data/unit_directory_model.h"
#include "features/tenant/workspace/data/tenant_option.h"

#include <optional>
#include <QFuture>

namespace velmora {

class ApiClient;

// The register of one company on the service: its properties, blocks, units and people. Every
// call names the company: as the first query key, `tenant_id`, or, for the three creating
// calls, in the body. A page that shows another company builds a new repository.
class PropertyRepository final {
public:
    explicit PropertyRepository(CompanyScope scope);

    // The companies the user may work in: all of them in preview, else the user's own. Needs no
    // company, so it is asked before there is one.
    static QFuture<QList<TenantOption>> listTenants(ApiClient& client, bool preview);

    const CompanyScope& scope() const { return m_scope; }
    const QString& tenantId() const { return m_scope.company; }

    QFuture<QList<ManagedPropertyModel>> listProperties();
    QFuture<ManagedPropertyModel> createProperty(const PropertyDraft& draft);
    QFuture<void> updateProperty(const ManagedPropertyModel& property, const PropertyEdit& edit);
    // Moves the property to the trash.
    QFuture<void> deleteProperty(const ManagedPropertyModel& property, const QString& reason);
    QFuture<QList<DeletedPropertyModel>> listDeletedProperties();
    QFuture<void> restoreProperty(const QString& propertyId);

    QFuture<QList<UnitDirectoryModel>> listUnits(const std::optional<QString>& propertyId = {},
                                                 std::optional<bool> active = {});
    QFuture<void> updateUnit(const UnitDirectoryModel& unit, const UnitEdit& edit);

    QFuture<QList<PersonModel>> listPeople();
    QFuture<ResidentCreated> assignResident(const ResidentAssignment& assignment);
    QFuture<void> assignExistingPerson(const ExistingPersonAssignment& assignment);
    QFuture<void> updatePerson(const PersonModel& person, const PersonDetails& details);
    // Ends an ownership or an occupancy, by the relation's type.
    QFuture<void> endRelation(const UnitRelationModel& relation, const QDateTime& endsAt);
    // The same to the microsecond: a relation ends at the last microsecond of its last day.
    QFuture<void> endRelation(const UnitRelationModel& relation, json::MicrosecondInstant endsAt);

private:
    QFuture<void> sendRelationEnd(const UnitRelationModel& relation, const QString& endsAt);

    CompanyScope m_scope;
};

} // namespace velmora
