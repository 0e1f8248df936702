/*
 * Builds, checks and submits the form that creates a property or edits the name and address of an
 * existing one. The optional property given at construction fixes the mode: type cards, unit count
 * and blocks are built only when creating, and their pointers stay null when editing. A submit
 * runs request(), which validates the fields and then starts the repository call. The m_saved flag
 * is shared with showPropertyForm, so a stored change can be reported even when the dialog closes
 * without a value.
 */
#include "features/tenant/register/presentation/property_form.h"

#include "core/async/futures.h"
#include "features/tenant/register/domain/register_form_rules.h"
#include "features/tenant/register/presentation/block_draft_row.h"
#include "features/tenant/register/presentation/breakpoint_row.h"
#include "features/tenant/register/presentation/compact_form_panel.h"
#include "features/tenant/register/presentation/property_type_card.h"
#include "features/tenant/register/presentation/register_fields.h"
#include "shared/kit/form_submission.h"
#include "shared/widgets/app_button.h"
#include "shared/widgets/app_modal.h"
#include "shared/widgets/app_text_field.h"
#include "shared/widgets/form_field.h"
#include "shared/widgets/notice.h"
#include "shared/widgets/text_button.h"

#include <QPointer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace velmora {

namespace {

const QString kSite = u"SITE"_s;
const QString kApartment = u"APARTMENT"_s;

// A type other than SITE gets the apartment example, also when an edited property brings a type
// that is neither of the two constants.
QString nameHint(const QString& type)
{
    return type == kSite ? u"Örn. Güneş Sitesi"_s : u"Örn. Güneş Apartmanı"_s;
}

} // namespace

// m_type reads the member m_property, because the parameter has already been moved from at that
// point. This depends on m_property being declared before m_type in the class.
PropertyForm::PropertyForm(PropertyRepository properties,
                           std::optional<ManagedPropertyModel> property, QWidget* parent)
    : QWidget(parent)
    , m_properties(std::move(properties))
    , m_property(std::move(property))
    , m_type(m_property ? m_property->propertyType : kApartment)
{
    setObjectName(u"propertyForm"_s);
    // The lambda reads fields that are built further down, so it must not run before the
    // constructor has finished. The submission itself has to exist first, as its error line goes
    // into the column below.
    m_submission = new FormSubmission(
        this, {.submitText = isEditing() ? u"Değişiklikleri kaydet"_s : u"Yapıyı oluştur"_s},
        [this] { return request(); });
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(14);
    if (!isEditing())
        column->addWidget(buildTypeSelector());
    column->addWidget(buildBasicsPanel());
    if (!isEditing()) {
        column->addWidget(buildBlocksPanel());
        // A new form starts with one block row, even while APARTMENT is chosen and the panel is
        // hidden. It has to follow buildBlocksPanel(), which creates the panel and the list layout
        // the row is put into.
        addBlockRow();
    }
    column->addWidget(buildAddressPanel());
    column->addWidget(m_submission->errorLine());
    // This comes last because setType() touches the name field and, for a new property, the unit
    // count and the blocks panel; called earlier it would meet null pointers.
    setType(m_type);
}

TextButton* PropertyForm::cancelButton() const
{
    return m_submission->cancelButton();
}

AppButton* PropertyForm::saveButton() const
{
    return m_submission->appButton();
}

bool PropertyForm::isSaving() const
{
    return m_submission->isRunning();
}

QWidget* PropertyForm::buildTypeSelector()
{
    auto* row = new BreakpointRow(520, {.sideBySide = 12, .stacked = 10}, this);
    row->setObjectName(u"propertyTypeSelector"_s);
    for (const auto& option : register_rules::propertyTypeOptions()) {
        auto* card = new PropertyTypeCard(option, row);
        card->setObjectName(u"propertyType-"_s + option.wire);
        // The init capture copies the wire value, so a later tap does not depend on the loop's
        // reference.
        connect(card, &PropertyTypeCard::tapped, this,
                [this, wire = option.wire] { setType(wire); });
        m_typeCards.append(card);
        row->addWidget(card, 1);
    }
    return row;
}

QWidget* PropertyForm::buildBasicsPanel()
{
    auto* fields = new BreakpointRow(560 - 32, {.sideBySide = 12, .stacked = 10});
    m_name = makeFormField({.name = u"propertyNameField"_s,
                            .config = {.label = u"Yapı adı"_s,
                                       .hint = nameHint(m_type),
                                       .prefixIcon = u"badge"_s,
                                       .required = true,
                                       .maxLength = 255,
                                       .validator = &register_rules::validatePropertyName},
                            .text = m_property ? m_property->name : QString()},
                           fields);
    fields->addWidget(m_name, 2);
    if (!isEditing()) {
        // Built only for a new property, so m_unitCount is null when editing and code that uses it
        // has to check isEditing() first. The same holds for m_blocksPanel and m_blockList.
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

QWidget* PropertyForm::buildBlocksPanel()
{
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);
    // The rows get a layout of their own, so addBlockRow() can append to its end and still stay
    // above the add button.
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

QWidget* PropertyForm::buildAddressPanel()
{
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    auto* cityAndDistrict = new BreakpointRow(420, {.sideBySide = 12, .stacked = 10}, body);
    // A missing city is shown as empty text, and a save sends the field's text. The form therefore
    // does not tell a missing value from an empty one; district and address line work the same
    // way.
    m_city = makeFormField({.name = u"cityField"_s,
                            .config = {.label = u"İl"_s, .maxLength = 100},
                            .text = m_property ? m_property->city.value_or(QString()) : QString()},
                           cityAndDistrict);
    m_district =
        makeFormField({.name = u"districtField"_s,
                       .config = {.label = u"İlçe"_s, .maxLength = 100},
                       .text = m_property ? m_property->district.value_or(QString()) : QString()},
                      cityAndDistrict);
    cityAndDistrict->addWidget(m_city, 1);
    cityAndDistrict->addWidget(m_district, 1);
    column->addWidget(cityAndDistrict);
    m_addressLine = makeFormField(
        {.name = u"addressLineField"_s,
         .config = {.label = u"Açık adres"_s,
                    .prefixIcon = u"signpost"_s,
                    .maxLines = 2,
                    .maxLength = 500},
         .text = m_property ? m_property->addressLine.value_or(QString()) : QString()},
        body);
    column->addWidget(m_addressLine);
    // When editing, name and address are all the form offers, so the address panel is Open; for a
    // new property it is Optional.
    auto* panel = new CompactFormPanel(
        u"location_on"_s, u"Adres bilgileri"_s, body,
        isEditing() ? CompactFormPanel::Kind::Open : CompactFormPanel::Kind::Optional, this);
    panel->setObjectName(u"addressPanel"_s);
    return panel;
}

// The value is taken as given, without a check against the offered options. One that no card
// carries leaves the cards unchecked and, not being SITE, shows the unit count of a new property.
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

// The rows' raw texts go to the rule function, which does the reading and returns the single total
// shown in the panel's badge.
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
    connect(row, &BlockDraftRow::countChanged, this, &PropertyForm::updateBlocks);
    // The row is the sender, so Qt drops this connection when the row is destroyed and the
    // captured pointer is not used after that.
    connect(row, &BlockDraftRow::removeRequested, this, [this, row] { removeBlockRow(row); });
    // The row must be in m_blocks before updateBlocks() runs, or the badge and the removable state
    // would leave it out.
    m_blocks.append(row);
    m_blockList->addWidget(row);
    updateBlocks();
}

void PropertyForm::removeBlockRow(BlockDraftRow* row)
{
    // The last row cannot go, so a new site keeps at least one block. A removal asked for during a
    // running save is dropped without a message.
    if (m_blocks.size() < 2 || isSaving())
        return;
    // Taking the row out of the list first keeps it out of the total and of validation. It is
    // deleted later because this call comes from the row's own signal, and hide() takes it off the
    // screen until then.
    m_blocks.removeOne(row);
    row->deleteLater();
    row->hide();
    updateBlocks();
}

void PropertyForm::updateBlocks()
{
    // This mirrors the guard in removeBlockRow(): with one row it is not removable, and adding a
    // second makes both removable.
    for (BlockDraftRow* row : std::as_const(m_blocks))
        row->setRemovable(m_blocks.size() > 1);
    m_blocksPanel->setBadgeText(QString::number(siteUnitCount()) + u" bölüm"_s);
}

bool PropertyForm::validate()
{
    // A text field's validate() gives something truthy when there is an error, hence the negation;
    // a block row's validate() is true when the row is fine.
    bool valid = !m_name->validate();
    if (!isEditing() && m_type == kSite) {
        for (BlockDraftRow* row : std::as_const(m_blocks))
            valid = row->validate() && valid; // every row shows its own messages
    } else if (!isEditing()) {
        // The field is checked before `valid` is read, so its message appears even when the name
        // has already failed. With the operands swapped, && would skip the check.
        valid = !m_unitCount->validate() && valid;
    }
    return valid;
}

void PropertyForm::save()
{
    m_submission->submit();
}

std::optional<QFuture<QVariant>> PropertyForm::request()
{
    if (!validate())
        return std::nullopt;
    // The continuations hold their own share of the flag, so they can set it even if the form is
    // destroyed before the service answers.
    const std::shared_ptr<bool> saved = m_saved;
    if (isEditing()) {
        // The assignment inside the return does two things: it marks the change as stored and
        // gives true as the lambda's result. Type and blocks are not part of this update.
        return closingWith(
            m_properties.updateProperty(*m_property, {.name = m_name->text(),
                                                      .addressLine = m_addressLine->text(),
                                                      .district = m_district->text(),
                                                      .city = m_city->text()}),
            [saved] { return *saved = true; });
    }
    // Both the unit count and the block rows are read whatever the type, hidden inputs included.
    // An APARTMENT draft thus carries its hidden rows along with hasBlocks set to false.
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
    // Over the quota, the notice is part of the save: the dialog closes once it is read.
    QPointer<PropertyForm> self(this);
    // The continuation returns a future itself and unwrap() flattens it, so the submission waits
    // for the quota notice as well as for the service's reply.
    return m_properties.createProperty(draft)
        .then([self, saved](const ManagedPropertyModel& created) {
            *saved = true;
            // The flag is already set here, so the change counts whatever happens to the notice.
            // Without a warning, or with the form gone and no widget left to show the notice over,
            // the result is ready at once.
            if (!created.quotaExceededWarning || !self)
                return readyFuture(QVariant(true));
            // The property is already stored, so a notice that fails must not turn the save into a
            // failure.
            return ignoringFailure(showQuotaNotice(self)).then([] { return QVariant(true); });
        })
        .unwrap();
}

QFuture<bool> showPropertyForm(QWidget* context, PropertyRepository properties,
                               std::optional<ManagedPropertyModel> property)
{
    // Read before `property` is moved into the form, as the texts below still depend on it.
    const bool isNew = !property;
    auto* form = new PropertyForm(std::move(properties), std::move(property));
    // Fetched while the form surely exists; the continuation below may run after the dialog has
    // destroyed it.
    std::shared_ptr<const bool> saved = form->savedFlag();
    return AppModal::show<bool>(
               context,
               {.icon = isNew ? u"add_business"_s : u"edit_location_alt"_s,
                .title = isNew ? u"Yeni yapı kurulumu"_s : u"Yapı bilgilerini düzenle"_s,
                .subtitle = isNew ? u"Yapı türünü seç, temel bilgileri gir ve kurulumu tamamla."_s
                                  : u"Finans ve kişi geçmişini bozmadan yapı kimliğini güncelle."_s,
                .body = form,
                .actions = form->submission()->actions(),
                .maxWidth = 720})
        .then([saved](std::optional<bool> closedWith) {
            // A form that closed after the service took the property (the window went away
            // during the quota notice) still reports the change.
            return closedWith.value_or(false) || *saved;
        });
}

// After a create, request() waits for this future, which holds back the answer that closes the
// property form.
QFuture<void> showQuotaNotice(QWidget* context)
{
    return showNotice(context, {.icon = u"warning_amber"_s,
                                .title = u"Kota Uyarısı"_s,
                                .text = u"Bağımsız bölüm sınırınızı aştınız. Müşteri temsilciniz "
                                        u"bilgilendirildi. Ek faturalandırma yapılacaktır."_s,
                                .buttonText = u"Anladım"_s,
                                .look = Notice::Look::Filled,
                                .buttonIcon = u"check"_s,
                                .textName = u"quotaNoticeText"_s,
                                .buttonName = u"quotaNoticeConfirm"_s,
                                .maxWidth = 480,
                                .dismissible = false});
}

} // namespace velmora

#include "moc_property_form.cpp"
