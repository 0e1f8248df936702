/*
 * Lists a company's properties as cards and opens the register's dialogs from them. bind() creates
 * the repository for the current scope, and reload() fetches properties, units and people as one
 * load, whose progress arrives in show(). showList() then builds every card anew from the loaded
 * data and from m_selected, the one property whose units are open. Each dialog's future goes
 * through afterDialog(), which fetches everything again when a change is reported, so no card is
 * ever patched in place.
 */
#include "features/tenant/presentation/register/property_register_page.h"

#include "core/async/futures.h"
#include "core/async/guarded.h"
#include "core/widgets/text_button.h"
#include "features/tenant/domain/property_labels.h"
#include "features/tenant/presentation/register/person_detail_dialog.h"
#include "features/tenant/presentation/register/property_form.h"
#include "features/tenant/presentation/register/property_trash_dialogs.h"
#include "features/tenant/presentation/register/resident_form.h"
#include "features/tenant/presentation/register/unit_edit_dialog.h"
#include "shared/errors/tenant_api_message.h"
#include "shared/kit/tenant_empty_state.h"
#include "shared/kit/tenant_page_frame.h"
#include "shared/widgets/glass_surface.h"
#include "shared/widgets/material_icon_view.h"
#include "shared/widgets/snack_bar.h"
#include "shared/widgets/token_label.h"
#include "shared/widgets/wrap_layout.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace velmora {

namespace {

// The names given here repeat from card to card and from unit to unit; the ids sit on the
// surrounding card or row, so a particular button has to be looked up through it. The button has
// no parent until it is added to a layout.
TextButton* action(const QString& label, const QString& icon, const QString& name,
                   TextButton::Tone tone = TextButton::Tone::Accent)
{
    auto* button = new TextButton(label, tone);
    button->setIconName(icon);
    button->setObjectName(name);
    return button;
}

QWidget* actionRow(std::initializer_list<QWidget*> actions)
{
    auto* row = new QWidget;
    auto* layout = new WrapLayout(6, Qt::AlignLeft, row);
    layout->setContentsMargins(0, 0, 0, 0);
    for (QWidget* widget : actions)
        layout->addWidget(widget);
    return row;
}

} // namespace

// The load's callback uses m_frame and m_list, so bind(), which starts the first load, has to stay
// at the end. Inside this class show() is the page's own method, which hides QWidget::show().
PropertyRegisterPage::PropertyRegisterPage(const Arguments& arguments, QWidget* parent)
    : QWidget(parent)
    , m_arguments(arguments)
    , m_load(this, [this] { show(); })
{
    setObjectName(u"propertyRegisterPage"_s);
    auto* trash = action(u"Çöp kutusu"_s, u"restore_from_trash"_s, u"openTrash"_s);
    // The repository is looked up on each click, not when connecting, so after a change of scope
    // the dialog works with the new company's.
    connect(trash, &TextButton::clicked, this,
            [this] { afterDialog(showPropertyTrash(this, *m_properties)); });
    m_frame = new TenantPageFrame(
        {.title = u"Yönetilen Yapılar"_s,
         .subtitle = u"Yönettiğiniz site, apartman ve diğer yapıların tümünü buradan yönetin."_s,
         .actionLabel = u"Yapı ekle"_s,
         .actionIcon = u"add_business"_s,
         .onAction = [this] { afterDialog(showPropertyForm(this, *m_properties)); },
         .onRefresh = [this] { reload(); },
         .trailing = trash},
        this);
    m_frame->setEmptyState(
        new TenantEmptyState(u"apartment"_s, u"Henüz yapı yok"_s,
                             u"İlk apartmanınızı veya sitenizi \"Yapı ekle\" ile kurun."_s));
    m_list = new QWidget;
    m_list->setObjectName(u"propertyList"_s);
    auto* list = new QVBoxLayout(m_list);
    list->setContentsMargins(0, 0, 0, 28);
    list->setSpacing(14);
    m_frame->setContent(m_list);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_frame);
    bind();
}

// Equal arguments change nothing: the loaded list and the open property stay, and no request goes
// out.
void PropertyRegisterPage::setArguments(const Arguments& arguments)
{
    if (arguments == m_arguments)
        return;
    m_arguments = arguments;
    bind();
}

// Requires a client that is not null, as it is dereferenced here. The selection is dropped because
// it holds a property id from the former scope.
void PropertyRegisterPage::bind()
{
    m_properties.emplace(*m_arguments.client, m_arguments.company);
    m_selected.clear();
    reload();
}

// The three requests stand in the order of Data's fields: properties, units, people. Keep the two
// in step when adding a list.
void PropertyRegisterPage::reload()
{
    m_load.start(joinInto<Data>(m_properties->listProperties(), m_properties->listUnits(),
                                m_properties->listPeople()));
}

// The frame is updated on every notification, but the cards are rebuilt just when the load's
// version has moved. Version 0 counts as already shown, so showList() isn't reached from here
// before the version first changes.
void PropertyRegisterPage::show()
{
    m_frame->showLoad(m_load);
    if (m_load.version() != m_shownVersion) {
        m_shownVersion = m_load.version();
        showList();
    }
}

// Works as a toggle: choosing \"p1\" opens its units, choosing it again empties m_selected and
// closes them, and choosing \"p2\" instead moves the opening there. The list is redrawn from the
// data at hand, without a request, so a load must have finished before.
void PropertyRegisterPage::selectProperty(const QString& propertyId)
{
    m_selected = m_selected == propertyId ? QString() : propertyId;
    showList();
}

// The match is exact, including case, and uses the units already loaded. The result is a list of
// its own, which the click handlers of the unit rows can keep.
QList<UnitDirectoryModel> PropertyRegisterPage::unitsOf(const ManagedPropertyModel& property) const
{
    // The directory names each unit's property; names are unique within a company.
    QList<UnitDirectoryModel> units;
    for (const UnitDirectoryModel& unit : m_load.value().units) {
        if (unit.propertyName == property.name)
            units.append(unit);
    }
    return units;
}

// Cards keep no state between rebuilds; whatever has to survive one, such as the open property,
// must live in the page.
void PropertyRegisterPage::showList()
{
    QLayout* list = m_list->layout();
    while (QLayoutItem* item = list->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    for (const ManagedPropertyModel& property : m_load.value().properties)
        list->addWidget(propertyCard(property));
}

QWidget* PropertyRegisterPage::propertyCard(const ManagedPropertyModel& property)
{
    auto* card = new GlassSurface(18, 20);
    card->setObjectName(u"propertyCard-"_s + property.id);
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    auto* top = new QHBoxLayout;
    top->setSpacing(10);
    top->addWidget(new MaterialIconView(propertyTypeIconName(property.propertyType), 26,
                                        TokenLabel::Role::Accent, body));
    auto* titles = new QVBoxLayout;
    titles->setSpacing(2);
    auto* name = new TokenLabel(property.name, TokenLabel::Role::Primary, 17, QFont::Black, body);
    name->setWordWrap(true);
    titles->addWidget(name);
    // The address is added just when there is one, so no separator is left dangling: 24 units
    // without an address give the type label, then \" · 24 bölüm\".
    QStringList facts{propertyTypeLabel(property.propertyType),
                      QString::number(property.totalUnits) + u" bölüm"_s};
    if (!property.address().isEmpty())
        facts.append(property.address());
    auto* detail =
        new TokenLabel(facts.join(u" · "_s), TokenLabel::Role::Muted, 13, QFont::Normal, body);
    detail->setWordWrap(true);
    titles->addWidget(detail);
    top->addLayout(titles, 1);
    column->addLayout(top);

    const bool selected = m_selected == property.id;
    auto* units = action(selected ? u"Bölümleri gizle"_s : u"Bölümler"_s,
                         selected ? u"expand_less"_s : u"expand_more"_s, u"showUnits"_s);
    connect(units, &TextButton::clicked, this, [this, id = property.id] { selectProperty(id); });
    auto* edit = action(u"Düzenle"_s, u"edit"_s, u"editProperty"_s);
    // The handler keeps a copy of the property, since the reference points into the loaded data,
    // which a later load may replace.
    connect(edit, &TextButton::clicked, this,
            [this, property] { afterDialog(showPropertyForm(this, *m_properties, property)); });
    auto* remove = action(u"Çöp kutusuna taşı"_s, u"delete_outline"_s, u"deleteProperty"_s,
                          TextButton::Tone::Danger);
    connect(remove, &TextButton::clicked, this,
            [this, property] { afterDialog(showPropertyDelete(this, *m_properties, property)); });
    column->addWidget(actionRow({units, edit, remove}));

    // The units appear inside the property's own card, and are looked up for the open one alone.
    // The complete list goes along to every row, because the person dialog needs the sibling units
    // too.
    if (selected) {
        const QList<UnitDirectoryModel> siblings = unitsOf(property);
        if (siblings.isEmpty()) {
            column->addWidget(new TokenLabel(u"Bu yapıda bağımsız bölüm yok."_s,
                                             TokenLabel::Role::Muted, 13, QFont::Normal, body));
        }
        for (const UnitDirectoryModel& unit : siblings)
            column->addWidget(unitRow(unit, siblings));
    }
    card->setContent(body);
    return card;
}

QWidget* PropertyRegisterPage::unitRow(const UnitDirectoryModel& unit,
                                       const QList<UnitDirectoryModel>& siblings)
{
    auto* row = new QWidget;
    row->setObjectName(u"unitRow-"_s + unit.id);
    auto* column = new QVBoxLayout(row);
    column->setContentsMargins(36, 6, 0, 6);
    column->setSpacing(2);
    // Block \"A\" and number \"5\" give \"A · Bölüm 5 · \" and the unit type's label; an inactive
    // unit is still listed, with \" · pasif\" at the end.
    QString title =
        unit.blockName + u" · Bölüm "_s + unit.unitNumber + u" · "_s + unitTypeLabel(unit.unitType);
    if (!unit.isActive)
        title += u" · pasif"_s;
    column->addWidget(new TokenLabel(title, TokenLabel::Role::Primary, 14, QFont::Bold, row));

    QList<QWidget*> people;
    // Owners come before occupants, and ended relations are left out. There is one button for each
    // relation, so somebody with an active entry in both lists appears twice, with the relation's
    // label telling the buttons apart.
    for (const QList<UnitRelationModel>* relations : {&unit.owners, &unit.occupants}) {
        for (const UnitRelationModel& relation : *relations) {
            if (!relation.isActive)
                continue;
            auto* person =
                action(relation.fullName + u" (" + relationTypeLabel(relation.relationType) + u")",
                       u"person"_s, u"openPerson"_s, TextButton::Tone::Muted);
            connect(person, &TextButton::clicked, this,
                    [this, personId = relation.personId, siblings] {
                        // A relation carries just the person's id and name, so the full record is
                        // searched for among the loaded people at the time of the click. An id
                        // that isn't there opens nothing.
                        for (const PersonModel& known : m_load.value().people) {
                            if (known.id == personId) {
                                afterDialog(showPersonDetail(this, *m_properties, known, siblings));
                                return;
                            }
                        }
                    });
            people.append(person);
        }
    }
    auto* edit = action(u"Düzenle"_s, u"edit"_s, u"editUnit"_s);
    connect(edit, &TextButton::clicked, this,
            [this, unit] { afterDialog(showUnitEditDialog(this, *m_properties, unit)); });
    auto* owner = action(u"Ev sahibi ekle"_s, u"real_estate_agent"_s, u"addOwner"_s);
    auto* tenant = action(u"Kiracı ekle"_s, u"person_add"_s, u"addTenant"_s);
    // One loop serves both buttons, with the flag choosing between owner and tenant. The form
    // answers with the created resident or nothing, so it is reduced to a bool for afterDialog():
    // a cancelled form gives false and causes no reload.
    for (auto [button, isOwner] : {std::pair{owner, true}, std::pair{tenant, false}}) {
        connect(button, &TextButton::clicked, this, [this, unit, isOwner] {
            afterDialog(
                showResidentForm(this, *m_properties, {unit}, isOwner)
                    .then([](std::optional<ResidentCreated> added) { return added.has_value(); }));
        });
    }
    auto* actions = new QWidget(row);
    auto* wrap = new WrapLayout(6, Qt::AlignLeft, actions);
    wrap->setContentsMargins(0, 0, 0, 0);
    for (QWidget* person : std::as_const(people))
        wrap->addWidget(person);
    for (QWidget* button :
         {static_cast<QWidget*>(edit), static_cast<QWidget*>(owner), static_cast<QWidget*>(tenant)})
        wrap->addWidget(button);
    column->addWidget(actions);
    return row;
}

// The common end of every dialog here. A result of false leaves the list untouched, while a failed
// future shows its message and doesn't reload either.
void PropertyRegisterPage::afterDialog(QFuture<bool> changed)
{
    whenDone(
        changed, this,
        [this](bool reload) {
            // The lambda's parameter hides the method of the same name, so the call needs the
            // explicit this.
            if (reload)
                this->reload();
        },
        [this](std::exception_ptr error) {
            showSnackBar(this, tenantApiMessage(error), {.kind = SnackBarKind::Error});
        });
}

} // namespace velmora
