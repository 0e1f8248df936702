/*
 * Builds the edit form of one unit and runs it in a modal. The fields are filled once from the
 * unit held in m_unit, which is not changed afterwards; the relations below them are only shown.
 * The submit button and save() both go through FormSubmission to request(), which checks the
 * number, lets readUnitEdit turn the typed texts into an edit, and hands that to the repository
 * beside the unit as it was opened. request() reads the field pointers that buildDetails() sets,
 * so the form has to be fully built before a submit.
 */
#include "features/tenant/register/presentation/unit_edit_dialog.h"

#include "features/tenant/register/domain/property_labels.h"
#include "features/tenant/register/domain/register_form_rules.h"
#include "features/tenant/register/domain/unit_edit_rules.h"
#include "features/tenant/register/presentation/breakpoint_row.h"
#include "features/tenant/register/presentation/person_relation_row.h"
#include "shared/forms/input_rules.h"
#include "shared/kit/form_submission.h"
#include "shared/widgets/app_dropdown_form_field.h"
#include "shared/widgets/app_modal.h"
#include "shared/widgets/app_modal_section.h"
#include "shared/widgets/app_text_field.h"
#include "shared/widgets/form_field.h"
#include "shared/widgets/switch_row.h"
#include "shared/widgets/token_label.h"

#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace velmora {

namespace {

BreakpointRow* fieldRow(QWidget* parent)
{
    // Equal widths 12 apart; stacked only where the dialog is too narrow for them.
    return new BreakpointRow(400, {.sideBySide = 12, .stacked = 12}, parent);
}

} // namespace

UnitEditForm::UnitEditForm(PropertyRepository properties, UnitDirectoryModel unit, QWidget* parent)
    : QWidget(parent)
    , m_properties(std::move(properties))
    , m_unit(std::move(unit))
{
    setObjectName(u"unitEditForm"_s);
    // The callback captures only `this` and calls request() at a submit, so it may be set up while
    // the fields are still null. The submission comes first because its error line is placed in
    // the column below.
    m_submission = new FormSubmission(
        this, {.cancelText = u"Kapat"_s, .submitIcon = u"save"_s, .cancelName = u"closeButton"_s},
        [this] { return request(); });
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(14);
    column->addWidget(buildDetails());
    column->addWidget(buildRelations());
    // Failures that belong to no single field, such as a land share that readUnitEdit refuses,
    // appear here beneath both sections.
    column->addWidget(m_submission->errorLine());
}

TextButton* UnitEditForm::closeButton() const
{
    return m_submission->cancelButton();
}

AppButton* UnitEditForm::saveButton() const
{
    return m_submission->appButton();
}

// Creates the inputs, fills them from m_unit and keeps their pointers for request(). A missing
// floor starts as empty text.
QWidget* UnitEditForm::buildDetails()
{
    auto* body = new QWidget;
    auto* rows = new QVBoxLayout(body);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(12);
    const Qt::InputMethodHints decimal = Qt::ImhFormattedNumbersOnly;

    auto* first = fieldRow(body);
    m_number =
        makeFormField({.name = u"unitNumberField"_s,
                       .config = {.label = u"Bölüm numarası"_s,
                                  .validator = [](const QString& typed) -> std::optional<QString> {
                                      // A returned text is the field's error, nullopt means valid;
                                      // request() sends nothing while there is an error.
                                      if (InputRules::isBlank(typed))
                                          return u"Gerekli"_s;
                                      return std::nullopt;
                                  }},
                       .text = m_unit.unitNumber},
                      first);
    m_type = new AppDropdownFormField(u"Bölüm türü"_s, first);
    m_type->setObjectName(u"unitTypeField"_s);
    for (const QString& type : register_rules::unitTypeWireValues())
        m_type->addOption(unitTypeLabel(type), type);
    // A type outside the table stays chosen, shown as it came, until another is picked.
    if (!register_rules::unitTypeWireValues().contains(m_unit.unitType))
        m_type->addOption(unitTypeLabel(m_unit.unitType), m_unit.unitType);
    // Chosen last, when the value is sure to have its option: a known type from the table, another
    // one from the extra line above.
    m_type->setValue(std::optional(m_unit.unitType));
    first->addWidget(m_number, 1);
    first->addWidget(m_type, 1);
    rows->addWidget(first);

    auto* second = fieldRow(body);
    m_floor = makeFormField({.name = u"floorField"_s,
                             .config = {.label = u"Kat"_s},
                             .text = m_unit.floor.value_or(QString())},
                            second);
    // The decimal hint steers on-screen keyboards and does not check the text, so a wrong area can
    // still be typed and is left to readUnitEdit in request().
    m_gross = makeFormField({.name = u"grossAreaField"_s,
                             .config = {.label = u"Brüt m²"_s, .keyboard = decimal},
                             .text = register_rules::unitAreaEditText(m_unit.grossAreaM2)},
                            second);
    m_net = makeFormField({.name = u"netAreaField"_s,
                           .config = {.label = u"Net m²"_s, .keyboard = decimal},
                           .text = register_rules::unitAreaEditText(m_unit.netAreaM2)},
                          second);
    for (AppTextField* input : {m_floor, m_gross, m_net})
        second->addWidget(input, 1);
    rows->addWidget(second);

    auto* third = fieldRow(body);
    m_numerator =
        makeFormField({.name = u"landShareNumeratorField"_s,
                       .config = {.label = u"Arsa payı pay"_s, .keyboard = decimal},
                       .text = register_rules::landSharePartText(m_unit.landShareNumerator)},
                      third);
    m_denominator =
        makeFormField({.name = u"landShareDenominatorField"_s,
                       .config = {.label = u"Arsa payı payda"_s, .keyboard = decimal},
                       .text = register_rules::landSharePartText(m_unit.landShareDenominator)},
                      third);
    third->addWidget(m_numerator, 1);
    third->addWidget(m_denominator, 1);
    rows->addWidget(third);

    m_active = new SwitchRow(u"Aktif bağımsız bölüm"_s, {}, body);
    m_active->setObjectName(u"activeSwitch"_s);
    m_active->setOn(m_unit.isActive);
    rows->addWidget(m_active);
    auto* section = new AppModalSection(u"tune"_s, u"Bölüm bilgileri"_s,
                                        u"Numara, tür, kat, alan ve arsa payı."_s, body, this);
    section->setObjectName(u"unitDetailsSection"_s);
    return section;
}

// Lists the active owners first, then the active occupants. A person who is both gets two rows,
// one per relation, as nothing is merged by name.
QWidget* UnitEditForm::buildRelations()
{
    auto* body = new QWidget;
    auto* rows = new QVBoxLayout(body);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(8);
    // Counts the rows added, not the relations held, so a unit whose relations have all ended
    // still gets the empty text. With two owners, one of them inactive, and one active occupant it
    // ends at 2.
    int shown = 0;
    for (const QList<UnitRelationModel>* relations : {&m_unit.owners, &m_unit.occupants}) {
        for (const UnitRelationModel& relation : *relations) {
            if (!relation.isActive)
                continue;
            auto* row = new PersonRelationRow(relation.fullName,
                                              relationTypeLabel(relation.relationType), body);
            row->setObjectName(u"activeRelation"_s);
            rows->addWidget(row);
            ++shown;
        }
    }
    if (shown == 0) {
        auto* none = new TokenLabel(u"Henüz malik veya oturan atanmamış."_s,
                                    TokenLabel::Role::Muted, 13.5, QFont::Normal, body);
        none->setObjectName(u"noActiveRelations"_s);
        rows->addWidget(none);
    }
    auto* section = new AppModalSection(
        u"groups"_s, u"Aktif ilişkiler"_s,
        u"Malik ve oturan bilgilerini bağımsız bölümün kişi kartlarından yönetin."_s, body, this);
    section->setObjectName(u"unitRelationsSection"_s);
    return section;
}

void UnitEditForm::save()
{
    m_submission->submit();
}

// Runs at each submit. The number's own error comes first, then the values that readUnitEdit reads
// together; either one ends the attempt with nullopt and no call to the repository.
std::optional<QFuture<QVariant>> UnitEditForm::request()
{
    if (m_number->validate())
        return std::nullopt;
    // The texts go in as typed. If the dropdown holds no value, the unit keeps the type it came
    // with.
    const auto read = readUnitEdit({.unitNumber = m_number->text(),
                                    .unitType = m_type->value<QString>().value_or(m_unit.unitType),
                                    .floor = m_floor->text(),
                                    .grossArea = m_gross->text(),
                                    .netArea = m_net->text(),
                                    .landShareNumerator = m_numerator->text(),
                                    .landShareDenominator = m_denominator->text(),
                                    .isActive = m_active->isOn()});
    if (const auto* broken = std::get_if<UnitEditError>(&read)) {
        // A land share that is not a whole number is the form's own failure: nothing is sent.
        m_submission->showError(register_rules::unitEditErrorText(*broken));
        return std::nullopt;
    }
    // updateUnit gets the unit as opened together with the edit. The `true` is the value the modal
    // closes with after success, and showUnitEditDialog hands it on.
    return closingWith(m_properties.updateUnit(m_unit, std::get<UnitEdit>(read)),
                       [] { return true; });
}

// The form is the modal's body, and its submission supplies the buttons. An empty result, from
// leaving without saving, becomes false.
QFuture<bool> showUnitEditDialog(QWidget* context, PropertyRepository properties,
                                 const UnitDirectoryModel& unit)
{
    auto* form = new UnitEditForm(std::move(properties), unit);
    // For the type APARTMENT the subtitle names the main building instead of a block. In the
    // title, unit 5 of a property called Lale reads "Lale · Bölüm 5".
    const QString place = unit.propertyType == u"APARTMENT" ? u"Ana yapı"_s : unit.blockName;
    return AppModal::show<bool>(context,
                                {.icon = u"door_front"_s,
                                 .title = unit.propertyName + u" · Bölüm "_s + unit.unitNumber,
                                 .subtitle = place + u" · operasyon ve ilişki detayı"_s,
                                 .body = form,
                                 .actions = form->submission()->actions(),
                                 .maxWidth = 760,
                                 .closeButton = false})
        .then([](std::optional<bool> saved) { return saved.value_or(false); });
}

} // namespace velmora

#include "moc_unit_edit_dialog.cpp"
