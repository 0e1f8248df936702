/*
 * Builds the form that sets up a new property or edits an existing one, and runs its save. Being
 * given a property decides the mode: a new one gets type cards, a unit count and block rows, an
 * edit gets the name and address alone. setType() switches between unit count and blocks,
 * validate() checks the side that applies, and save() sends the values to the repository. Success
 * raises a flag shared with showPropertyForm(), so the caller hears of the change however the
 * dialog ended.
 */
#include "features/tenant/presentation/register/property_form.h"

#include "core/async/guarded.h"
#include "core/widgets/app_button.h"
#include "core/widgets/text_button.h"
#include "features/tenant/domain/register_form_rules.h"
#include "features/tenant/presentation/register/block_draft_row.h"
#include "features/tenant/presentation/register/breakpoint_row.h"
#include "features/tenant/presentation/register/compact_form_panel.h"
#include "features/tenant/presentation/register/property_type_card.h"
#include "features/tenant/presentation/register/register_fields.h"
#include "shared/errors/tenant_api_message.h"
#include "shared/kit/tenant_error_text.h"
#include "shared/widgets/app_modal.h"
#include "shared/widgets/app_text_field.h"
#include "shared/widgets/token_label.h"

#include <QPointer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace velmora {

namespace {

const QString kSite = u"SITE"_s;
const QString kApartment = u"APARTMENT"_s;

// Any type other than SITE gets the apartment example, so a new type has a hint without an entry
// here.
QString nameHint(const QString& type)
{
    return type == kSite ? u"Örn. Güneş Sitesi"_s : u"Örn. Güneş Apartmanı"_s;
}

} // namespace

// The starting type is read from m_property, because the parameter has already been moved from at
// that point. An existing property keeps its own type; a new one starts as APARTMENT.
PropertyForm::PropertyForm(PropertyRepository properties,
                           std::optional<ManagedPropertyModel> property, QWidget* parent)
    : QWidget(parent)
    , m_properties(std::move(properties))
    , m_property(std::move(property))
    , m_type(m_property ? m_property->propertyType : kApartment)
{
    setObjectName(u"propertyForm"_s);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(14);
    if (!isEditing())
        column->addWidget(buildTypeSelector());
    column->addWidget(buildBasicsPanel());
    if (!isEditing()) {
        column->addWidget(buildBlocksPanel());
        // Needs buildBlocksPanel() to have run, since the row goes into its body and list. The
        // first row exists even while the type is APARTMENT, so switching to SITE shows one ready
        // to fill in.
        addBlockRow();
    }
    column->addWidget(buildAddressPanel());
    m_error = new TenantErrorText(std::nullopt, this);
    m_error->setObjectName(u"dialogErrorText"_s);
    column->addWidget(m_error);

    // Neither button is given a parent or placed in the column: showPropertyForm() hands both to
    // the modal as its actions.
    m_cancel = new TextButton(u"Vazgeç"_s, TextButton::Tone::Muted);
    m_cancel->setObjectName(u"cancelButton"_s);
    connect(m_cancel, &TextButton::clicked, this, [this] { AppModal::dismiss(m_cancel); });
    m_save = new AppButton(
        isEditing() ? u"Değişiklikleri kaydet"_s : u"Yapıyı oluştur"_s, [this] { save(); },
        u"check"_s);
    m_save->setObjectName(u"saveButton"_s);
    // Comes last because it touches the name field, the unit count and the blocks panel, which the
    // build steps above create. It also marks the starting card and hides whichever of the two
    // inputs doesn't apply.
    setType(m_type);
}

QWidget* PropertyForm::buildTypeSelector()
{
    auto* row = new BreakpointRow(520, {.sideBySide = 12, .stacked = 10}, this);
    row->setObjectName(u"propertyTypeSelector"_s);
    for (const auto& option : register_rules::propertyTypeOptions()) {
        auto* card = new PropertyTypeCard(option, row);
        card->setObjectName(u"propertyType-"_s + option.wire);
        // The wire value is copied into the handler, as the loop's reference to the option is gone
        // by the time a card is clicked.
        connect(card, &PropertyTypeCard::clicked, this,
                [this, wire = option.wire] { setType(wire); });
        m_typeCards.append(card);
        row->addWidget(card, 1);
    }
    return row;
}

QWidget* PropertyForm::buildBasicsPanel()
{
    auto* fields = new BreakpointRow(560 - 32, {.sideBySide = 12, .stacked = 10});
    m_name = new AppTextField({.label = u"Yapı adı"_s,
                               .hint = nameHint(m_type),
                               .prefixIcon = u"badge"_s,
                               .required = true,
                               .maxLength = 255,
                               .validator = &register_rules::validatePropertyName},
                              fields);
    m_name->setObjectName(u"propertyNameField"_s);
    if (m_property)
        m_name->setText(m_property->name);
    fields->addWidget(m_name, 2);
    // An edit has no unit count field, so m_unitCount may be used only behind an isEditing()
    // check.
    if (!isEditing()) {
        m_unitCount = countField(u"Bağımsız bölüm sayısı"_s, u"Örn. 24"_s, fields);
        m_unitCount->setObjectName(u"unitCountField"_s);
        m_unitCount->setText(u"10"_s);
        fields->addWidget(m_unitCount, 1);
    }
    auto* panel =
        new CompactFormPanel(u"business"_s, isEditing() ? u"Yapı bilgileri"_s : u"Temel bilgiler"_s,
                             fields, CompactFormPanel::Kind::Open, this);
    panel->setObjectName(u"basicsPanel"_s);
    return panel;
}

// Sets m_blockList and m_blocksPanel, which addBlockRow() and updateBlocks() rely on. The rows
// have a layout of their own above the add button, so appending a row leaves the button at the
// bottom.
QWidget* PropertyForm::buildBlocksPanel()
{
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);
    m_blockList = new QVBoxLayout;
    m_blockList->setSpacing(10);
    column->addLayout(m_blockList);
    auto* add = new TextButton(u"Yeni blok ekle"_s, TextButton::Tone::Accent, body);
    add->setObjectName(u"addBlock"_s);
    add->setIconName(u"add"_s);
    connect(add, &TextButton::clicked, this, &PropertyForm::addBlockRow);
    column->addWidget(add, 0, Qt::AlignLeft);
    m_blocksPanel = new CompactFormPanel(u"account_tree"_s, u"Site blokları"_s, body,
                                         CompactFormPanel::Kind::Open, this);
    m_blocksPanel->setObjectName(u"blocksPanel"_s);
    return m_blocksPanel;
}

// City, district and address line are not part of validate(), so they never hold a save back. When
// editing, a value the property lacks appears as an empty field.
QWidget* PropertyForm::buildAddressPanel()
{
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    auto* cityAndDistrict = new BreakpointRow(420, {.sideBySide = 12, .stacked = 10}, body);
    m_city = new AppTextField({.label = u"İl"_s, .maxLength = 100}, cityAndDistrict);
    m_city->setObjectName(u"cityField"_s);
    m_district = new AppTextField({.label = u"İlçe"_s, .maxLength = 100}, cityAndDistrict);
    m_district->setObjectName(u"districtField"_s);
    cityAndDistrict->addWidget(m_city, 1);
    cityAndDistrict->addWidget(m_district, 1);
    column->addWidget(cityAndDistrict);
    m_addressLine = new AppTextField(
        {.label = u"Açık adres"_s, .prefixIcon = u"signpost"_s, .maxLines = 2, .maxLength = 500},
        body);
    m_addressLine->setObjectName(u"addressLineField"_s);
    column->addWidget(m_addressLine);
    if (m_property) {
        m_city->setText(m_property->city.value_or(QString()));
        m_district->setText(m_property->district.value_or(QString()));
        m_addressLine->setText(m_property->addressLine.value_or(QString()));
    }
    // For a new property the panel is of the optional kind; an edit has it open, with the stored
    // address filled in.
    auto* panel = new CompactFormPanel(
        u"location_on"_s, u"Adres bilgileri"_s, body,
        isEditing() ? CompactFormPanel::Kind::Open : CompactFormPanel::Kind::Optional, this);
    panel->setObjectName(u"addressPanel"_s);
    return panel;
}

// Runs once from the constructor and again on each card click. When editing there are no cards, so
// the loop does nothing, and the unit count and blocks panel don't exist, hence the check before
// using them.
void PropertyForm::setType(const QString& type)
{
    m_type = type;
    for (PropertyTypeCard* card : std::as_const(m_typeCards))
        card->setChecked(card->option().wire == type);
    m_name->setHint(nameHint(type));
    // The block rows and the unit count stay as typed; only what is shown (and checked) changes.
    if (!isEditing()) {
        m_unitCount->setVisible(type != kSite);
        m_blocksPanel->setVisible(type == kSite);
    }
}

// Gathers the counts as typed, without parsing them, and leaves it to the register rules to turn
// them into one number, whatever state the rows are in.
int PropertyForm::siteUnitCount() const
{
    QStringList counts;
    for (const BlockDraftRow* row : m_blocks)
        counts.append(row->count());
    return register_rules::siteUnitCount(counts);
}

void PropertyForm::addBlockRow()
{
    auto* row = new BlockDraftRow(m_blocksPanel->body());
    // Each change of a count refreshes the badge at once, so the total shown follows the typing.
    connect(row, &BlockDraftRow::countChanged, this, &PropertyForm::updateBlocks);
    connect(row, &BlockDraftRow::removeRequested, this, [this, row] { removeBlockRow(row); });
    m_blocks.append(row);
    m_blockList->addWidget(row);
    updateBlocks();
}

// Keeps at least one block: with a single row 1 < 2 holds and nothing happens. Rows also stay put
// while a save is under way.
void PropertyForm::removeBlockRow(BlockDraftRow* row)
{
    if (m_blocks.size() < 2 || m_saving)
        return;
    // Leaves m_blocks first, so updateBlocks() and a later save no longer see the row. The request
    // comes from the row's own signal, so deletion waits for the event loop; hiding it takes it
    // off the screen until then.
    m_blocks.removeOne(row);
    row->deleteLater();
    row->hide();
    updateBlocks();
}

// Has to run after every change to the rows. With one row 1 > 1 is false and it can't be removed;
// adding a second makes both removable, and going back to one locks the last again.
void PropertyForm::updateBlocks()
{
    for (BlockDraftRow* row : std::as_const(m_blocks))
        row->setRemovable(m_blocks.size() > 1);
    m_blocksPanel->setBadgeText(QString::number(siteUnitCount()) + u" bölüm"_s);
}

bool PropertyForm::validate()
{
    // The two kinds of validate() answer in opposite ways: a text field's result counts as true
    // when there is an error, hence the negation, while a block row's is true when the row is
    // fine.
    bool valid = !m_name->validate();
    if (!isEditing() && m_type == kSite) {
        for (BlockDraftRow* row : std::as_const(m_blocks))
            valid = row->validate() && valid; // every row shows its own messages
    } else if (!isEditing()) {
        // The field is asked before `valid` is looked at, so its message appears even when the
        // name has already failed. Swapping the operands would skip it.
        valid = !m_unitCount->validate() && valid;
    }
    return valid;
}

// m_saving is what stops a second save() and the removal of blocks, so it has to change together
// with the buttons and the modal's dismissibility.
void PropertyForm::setSaving(bool saving)
{
    m_saving = saving;
    m_save->setLoading(saving);
    m_cancel->setEnabled(!saving);
    // A tap outside, Esc or the close button would leave the answer unknown.
    AppModal::setDismissible(this, !saving);
}

void PropertyForm::save()
{
    if (m_saving || !validate())
        return;
    setSaving(true);
    m_error->clear();
    // Shared by update and create: shows the service's message and lifts the saving state, leaving
    // the entries in place for another try.
    auto onFailure = [this](std::exception_ptr error) {
        m_error->setMessage(tenantApiMessage(error));
        setSaving(false);
    };
    // An edit sends just the name and the address parts alongside the current model; type, unit
    // count and blocks are not in the request.
    if (isEditing()) {
        whenDone(
            m_properties.updateProperty(*m_property, {.name = m_name->text(),
                                                      .addressLine = m_addressLine->text(),
                                                      .district = m_district->text(),
                                                      .city = m_city->text()}),
            this,
            [this] {
                *m_saved = true;
                finishSaved();
            },
            onFailure);
        return;
    }
    // The draft is filled from the inputs whatever the type, hidden ones included; hasBlocks is
    // true for SITE alone and tells which kind of property is meant.
    PropertyDraft draft{.name = m_name->text(),
                        .propertyType = m_type,
                        .addressLine = m_addressLine->text(),
                        .district = m_district->text(),
                        .city = m_city->text(),
                        .hasBlocks = m_type == kSite,
                        .unitCount = register_rules::readCount(m_unitCount->text()),
                        .blocks = {}};
    for (const BlockDraftRow* row : std::as_const(m_blocks))
        draft.blocks.append({row->name(), register_rules::readCount(row->count())});
    // The flag is raised before the quota notice opens, since the property exists from here on.
    // The form stays in its saving state behind the notice, so it can't be submitted twice, and it
    // closes whether the notice ends normally or fails.
    whenDone(
        m_properties.createProperty(draft), this,
        [this](const ManagedPropertyModel& created) {
            *m_saved = true;
            if (!created.quotaExceededWarning) {
                finishSaved();
                return;
            }
            whenDone(
                showQuotaNotice(this), this, [this] { finishSaved(); },
                [this](std::exception_ptr) { finishSaved(); });
        },
        onFailure);
}

void PropertyForm::finishSaved()
{
    // The saving state stays: the dialog is on its way out.
    AppModal::close(m_save, true);
}

QFuture<bool> showPropertyForm(QWidget* context, PropertyRepository properties,
                               std::optional<ManagedPropertyModel> property)
{
    // Has to be worked out before the property is moved into the form, as the texts and the icon
    // below depend on it.
    const bool isNew = !property;
    auto* form = new PropertyForm(std::move(properties), std::move(property));
    // The continuation holds the flag itself and not the form, which may be gone when the modal's
    // answer arrives. If the dialog ends with no answer after a successful create, closedWith is
    // empty, value_or gives false, and the flag still makes the result true.
    std::shared_ptr<const bool> saved = form->savedFlag();
    return AppModal::show<bool>(
               context,
               {.icon = isNew ? u"add_business"_s : u"edit_location_alt"_s,
                .title = isNew ? u"Yeni yapı kurulumu"_s : u"Yapı bilgilerini düzenle"_s,
                .subtitle = isNew ? u"Yapı türünü seç, temel bilgileri gir ve kurulumu tamamla."_s
                                  : u"Finans ve kişi geçmişini bozmadan yapı kimliğini güncelle."_s,
                .body = form,
                .actions = {form->cancelButton(), form->saveButton()},
                .maxWidth = 720})
        .then([saved](std::optional<bool> closedWith) {
            // A form that closed after the service took the property (the window went away
            // during the quota notice) still reports the change.
            return closedWith.value_or(false) || *saved;
        });
}

// With no close button and dismissal turned off, the confirm button is the notice's own way out.
// The answer carries no information, so the continuation drops it and callers just wait for the
// end.
QFuture<void> showQuotaNotice(QWidget* context)
{
    auto* text = new TokenLabel(u"Bağımsız bölüm sınırınızı aştınız. Müşteri temsilciniz "
                                u"bilgilendirildi. Ek faturalandırma yapılacaktır."_s,
                                TokenLabel::Role::Secondary, 14, QFont::Normal);
    text->setObjectName(u"quotaNoticeText"_s);
    text->setWordWrap(true);
    auto* confirm = new AppButton(u"Anladım"_s, {}, u"check"_s);
    confirm->setObjectName(u"quotaNoticeConfirm"_s);
    // Set after construction because the handler needs the pointer to the button it belongs to.
    confirm->setOnPressed([confirm] { AppModal::close(confirm, true); });
    return AppModal::show<bool>(context, {.icon = u"warning_amber"_s,
                                          .title = u"Kota Uyarısı"_s,
                                          .subtitle = {},
                                          .body = text,
                                          .actions = {confirm},
                                          .maxWidth = 480,
                                          .closeButton = false,
                                          .dismissible = false})
        .then([](std::optional<bool>) {});
}

} // namespace velmora

#include "moc_property_form.cpp"
