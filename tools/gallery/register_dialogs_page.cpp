/*
 * Opens each of the register's dialogs on fixed sample records, without loading anything first.
 * The names in dialogNames() become the buttons, and each button passes its name to open(), which
 * picks the dialog and the records for it. The records are written as JSON and read through the
 * models' own fromJson(), so they take the form the models parse. They share ids, so that unit,
 * person and property describe one small, connected register.
 */
#include "register_dialogs_page.h"

#include "features/tenant/register/data/property_repository.h"
#include "features/tenant/register/presentation/credential_dialog.h"
#include "features/tenant/register/presentation/person_detail_dialog.h"
#include "features/tenant/register/presentation/property_form.h"
#include "features/tenant/register/presentation/property_trash_dialogs.h"
#include "features/tenant/register/presentation/resident_form.h"
#include "features/tenant/register/presentation/unit_edit_dialog.h"
#include "plugins/network/qt_http_transport.h"
#include "shared/widgets/app_button.h"
#include "shared/widgets/mesh_background.h"
#include "shared/widgets/tappable_surface.h"
#include "shared/widgets/token_label.h"
#include "shared/widgets/wrap_layout.h"

#include <QAbstractButton>
#include <QJsonArray>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace velmora::gallery {

namespace {

// One link between a person and a unit, used in the lists of both sampleUnit() and samplePerson().
// Only the id, name, type and active state differ between calls; person, unit and start are the
// same for each.
QJsonObject relation(const QString& id, const QString& name, const QString& type, bool active)
{
    // An active relation has a null end, an inactive one a fixed end. The explicit QJsonValue
    // gives both branches of the choice a common type.
    return {{u"relation_id"_s, id},
            {u"person_id"_s, u"pe-1"_s},
            {u"unit_id"_s, u"u-1"_s},
            {u"full_name"_s, name},
            {u"property_name"_s, u"Lale Sitesi"_s},
            {u"block_name"_s, u"A Blok"_s},
            {u"unit_number"_s, u"12"_s},
            {u"relation_type"_s, type},
            {u"starts_at"_s, u"2023-05-01T09:00:00Z"_s},
            {u"ends_at"_s, active ? QJsonValue(QJsonValue::Null) : u"2024-08-31T20:59:59Z"_s},
            {u"is_active"_s, active}};
}

// A unit with both an owner and a tenant, so neither list is empty. Its land share of 24 in 1200
// comes to 2 percent, and the net area has a fraction while the gross area is whole.
UnitDirectoryModel sampleUnit()
{
    return UnitDirectoryModel::fromJson(
        {{u"id"_s, u"u-1"_s},
         {u"unit_number"_s, u"12"_s},
         {u"unit_type"_s, u"APARTMENT"_s},
         {u"floor"_s, u"3"_s},
         {u"gross_area_m2"_s, 120},
         {u"net_area_m2"_s, 98.5},
         {u"land_share_numerator"_s, 24},
         {u"land_share_denominator"_s, 1200},
         {u"is_active"_s, true},
         {u"property_id"_s, u"p-1"_s},
         {u"property_name"_s, u"Lale Sitesi"_s},
         {u"property_type"_s, u"SITE"_s},
         {u"block_id"_s, u"b-1"_s},
         {u"block_name"_s, u"A Blok"_s},
         {u"owners"_s, QJsonArray{relation(u"r-1"_s, u"Elif Şahin"_s, u"OWNER"_s, true)}},
         {u"occupants"_s, QJsonArray{relation(u"r-2"_s, u"Mert Yıldız"_s, u"TENANT"_s, true)}}});
}

// The person has one active and one ended relation, so the detail dialog gets both cases. The
// active one, r-1, is the same relation that sampleUnit() lists as its owner.
PersonModel samplePerson()
{
    return PersonModel::fromJson(
        {{u"id"_s, u"pe-1"_s},
         {u"first_name"_s, u"Elif"_s},
         {u"last_name"_s, u"Şahin"_s},
         {u"full_name"_s, u"Elif Şahin"_s},
         {u"email"_s, u"elif.sahin@example.com"_s},
         {u"phone_e164"_s, u"+905321234567"_s},
         {u"has_resident_account"_s, true},
         {u"relations"_s, QJsonArray{relation(u"r-1"_s, u"Elif Şahin"_s, u"OWNER"_s, true),
                                     relation(u"r-3"_s, u"Elif Şahin"_s, u"TENANT"_s, false)}}});
}

// Has the id and name that sampleUnit() gives as its property. The block list is present but
// empty, although 48 units are counted.
ManagedPropertyModel sampleProperty()
{
    return ManagedPropertyModel::fromJson({{u"id"_s, u"p-1"_s},
                                           {u"name"_s, u"Lale Sitesi"_s},
                                           {u"property_type"_s, u"SITE"_s},
                                           {u"address_line"_s, u"Bağdat Cad. No: 12"_s},
                                           {u"district"_s, u"Kadıköy"_s},
                                           {u"city"_s, u"İstanbul"_s},
                                           {u"total_units"_s, 48},
                                           {u"blocks"_s, QJsonArray()}});
}

// The first entry carries a deletion reason and the second leaves the key out, so the list covers
// a record with a reason and one without.
QList<DeletedPropertyModel> sampleTrash()
{
    return {DeletedPropertyModel::fromJson({{u"id"_s, u"p-7"_s},
                                            {u"name"_s, u"Papatya Apartmanı"_s},
                                            {u"property_type"_s, u"APARTMENT"_s},
                                            {u"deleted_at"_s, u"2026-11-02T10:00:00Z"_s},
                                            {u"deletion_reason"_s, u"Sözleşme sona erdi"_s}}),
            DeletedPropertyModel::fromJson({{u"id"_s, u"p-8"_s},
                                            {u"name"_s, u"Deneme Sitesi"_s},
                                            {u"property_type"_s, u"SITE"_s},
                                            {u"deleted_at"_s, u"2026-11-05T10:00:00Z"_s}})};
}

} // namespace

// The client is there because PropertyRepository needs one. Building the page sends nothing; a
// request could only come from inside a dialog.
RegisterDialogsPage::RegisterDialogsPage(QWidget* parent)
    : QWidget(parent)
    , m_client(QUrl(u"http://127.0.0.1:9/api/v1"_s), std::make_shared<QtHttpTransport>())
{
    setObjectName(u"registerDialogs"_s);
    setWindowTitle(u"Velmora kayıt pencereleri"_s);
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(32, 28, 32, 32);
    column->setSpacing(16);
    column->addWidget(new TokenLabel(u"Kayıt pencereleri"_s, TokenLabel::Role::Primary, 24,
                                     QFont::Black, content));
    auto* buttons = new QWidget(content);
    auto* wrap = new WrapLayout(10, Qt::AlignLeft, buttons);
    // The name is captured by value, since the loop variable is gone by the time a button is
    // pressed.
    for (const QString& name : dialogNames()) {
        auto* button = new AppButton(
            name, [this, name] { open(name); }, u"open_in_new"_s);
        wrap->addWidget(button);
    }
    column->addWidget(buttons);
    column->addStretch();
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->addWidget(new MeshBackground(content, this));
}

// The order here is the order of the buttons. Each name needs a branch in open(): a name without
// one would still get a button, but pressing it would do nothing.
QStringList RegisterDialogsPage::dialogNames()
{
    return {u"property-new"_s,
            u"property-site"_s,
            u"property-edit"_s,
            u"quota"_s,
            u"delete"_s,
            u"trash"_s,
            u"trash-empty"_s,
            u"unit"_s,
            u"resident-owner"_s,
            u"resident-tenant"_s,
            u"credential"_s,
            u"person"_s,
            u"role"_s};
}

// Compares the name with each known one in turn; an unknown name opens nothing and gives no
// message. The repository is made for this one call, with a made-up tenant id.
void RegisterDialogsPage::open(const QString& name)
{
    PropertyRepository properties({&m_client, u"t-demo"_s});
    if (name == u"property-new") {
        showPropertyForm(this, properties);
    } else if (name == u"property-site") {
        // The same empty form as property-new, then driven as a user would: the site type is
        // tapped and one block added. This relies on the form being built and a descendant of this
        // page when showPropertyForm() returns.
        showPropertyForm(this, properties);
        if (auto* site = findChild<TappableSurface*>(u"propertyType-SITE"_s))
            site->tap();
        // Looked up only after the tap, so a button that the tap brings in is found as well. If
        // either widget is missing, its step is skipped and the form stays open.
        if (auto* add = findChild<QAbstractButton*>(u"addBlock"_s))
            add->click();
    } else if (name == u"property-edit") {
        showPropertyForm(this, properties, sampleProperty());
    } else if (name == u"quota") {
        showQuotaNotice(this);
    } else if (name == u"delete") {
        showPropertyDelete(this, properties, sampleProperty());
    } else if (name == u"trash") {
        openPropertyTrashDialog(this, sampleTrash());
    } else if (name == u"trash-empty") {
        // An empty list, to see the dialog with nothing in it.
        openPropertyTrashDialog(this, {});
    } else if (name == u"unit") {
        showUnitEditDialog(this, properties, sampleUnit());
    } else if (name == u"resident-owner" || name == u"resident-tenant") {
        // The form gets two units to choose from, numbers 12 and 14. The second is a copy with its
        // own id and number, so the rest, relations included, is the same. The flag is true for
        // the owner form and false for the tenant form.
        UnitDirectoryModel other = sampleUnit();
        other.id = u"u-2"_s;
        other.unitNumber = u"14"_s;
        showResidentForm(this, properties, {sampleUnit(), other}, name == u"resident-owner",
                         systemClock());
    } else if (name == u"credential") {
        // Name and password are made up for display; no account stands behind them.
        showCredentialDialog(this, u"Ayşe Kaya"_s, u"Vx7-Kp42-Ma9"_s);
    } else if (name == u"person") {
        showPersonDetail(this, properties, samplePerson(), {sampleUnit()}, systemClock());
    } else if (name == u"role") {
        chooseRelationRole(this, u"Elif Şahin"_s);
    }
}

} // namespace velmora::gallery

#include "moc_register_dialogs_page.cpp"
