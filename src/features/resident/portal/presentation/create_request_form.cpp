/*
 * Lets a resident file a service request from a modal dialog. The constructor lays out the fields
 * and gives FormSubmission a callback to request(), which validates, collects a draft and passes
 * it to the repository. Returning no future from request() means that nothing was sent.
 * showCreateRequestDialog() puts the form and its submission's actions into the modal and turns
 * the result into a plain bool.
 */
#include "features/resident/portal/presentation/create_request_form.h"

#include "features/resident/portal/domain/resident_request_rules.h"
#include "features/tenant/service_requests/domain/request_labels.h"
#include "shared/kit/form_submission.h"
#include "shared/widgets/app_dropdown_form_field.h"
#include "shared/widgets/app_modal.h"
#include "shared/widgets/app_text_field.h"
#include "shared/widgets/form_field.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace velmora {

// The first unit's id is remembered because the unit field exists only with two or more units.
// With a single unit, request() has no other source for the id.
CreateRequestForm::CreateRequestForm(ResidentRepository repository,
                                     const QList<ResidentUnitModel>& units, QWidget* parent)
    : QWidget(parent)
    , m_repository(std::move(repository))
    , m_firstUnitId(units.isEmpty() ? QString() : units.first().unitId)
{
    setObjectName(u"createRequestForm"_s);
    // The callback reads the input fields, which are created further down, so all of them must
    // exist before the first submit.
    m_submission = new FormSubmission(
        this,
        {.submitText = u"Gönder"_s, .submitIcon = u"send"_s, .submitName = u"sendRequestButton"_s},
        [this] { return request(); });
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(14);

    // The label is what the resident sees and the unit id is the option's value; request() reads
    // that value back.
    if (units.size() >= 2) {
        m_unit = new AppDropdownFormField(u"Bağımsız bölüm"_s, this);
        m_unit->setObjectName(u"requestUnitField"_s);
        for (const ResidentUnitModel& unit : units)
            m_unit->addOption(resident_request_rules::unitChoiceLabel(unit), unit.unitId);
        m_unit->setCurrentIndex(0);
        column->addWidget(m_unit);
    }
    // The validator is the rule function itself, so the limit lives in resident_request_rules and
    // not in the form.
    m_title = makeFormField({.name = u"requestTitleField"_s,
                             .config = {.label = u"Konu"_s,
                                        .hint = u"Örn: Kalorifer ısıtmıyor"_s,
                                        .prefixIcon = u"title"_s,
                                        .validator = &resident_request_rules::titleProblem}},
                            this);
    column->addWidget(m_title);

    auto* choices = new QHBoxLayout();
    choices->setSpacing(12);
    m_category = new AppDropdownFormField(u"Kategori"_s, this);
    m_category->setObjectName(u"requestCategoryField"_s);
    for (const QString& category : request_labels::requestCategories())
        m_category->addOption(request_labels::requestCategoryLabel(category), category);
    // The default is selected by its wire value, so it has to be one of the values added in the
    // loop above.
    m_category->setValue(std::optional(resident_request_rules::kDefaultCategory.toString()));
    choices->addWidget(m_category, 1);
    m_priority = new AppDropdownFormField(u"Öncelik"_s, this);
    m_priority->setObjectName(u"requestPriorityField"_s);
    for (const QString& priority : request_labels::requestPriorities())
        m_priority->addOption(request_labels::requestPriorityLabel(priority), priority);
    m_priority->setValue(std::optional(resident_request_rules::kDefaultPriority.toString()));
    choices->addWidget(m_priority, 1);
    column->addLayout(choices);

    m_description =
        makeFormField({.name = u"requestDescriptionField"_s,
                       .config = {.label = u"Açıklama"_s,
                                  .maxLines = 5,
                                  .validator = &resident_request_rules::descriptionProblem}},
                      this);
    column->addWidget(m_description);
    column->addWidget(m_submission->errorLine());
}

// Takes the same path as the submission's own send, including validation.
void CreateRequestForm::save()
{
    m_submission->submit();
}

std::optional<QFuture<QVariant>> CreateRequestForm::request()
{
    bool valid = true;
    // validate() stands to the left of &&, so it still runs after an earlier field has failed.
    // Swapping the operands would skip the description's message when the title is wrong.
    for (AppTextField* input : {m_title, m_description})
        valid = !input->validate() && valid; // every field shows its own message
    if (!valid)
        return std::nullopt;
    // Each choice has a fallback: the first unit when there is no unit field or no value in it,
    // and the default category and priority when those fields hold none.
    const ResidentRequestDraft draft{
        .unitId = m_unit ? m_unit->value<QString>().value_or(m_firstUnitId) : m_firstUnitId,
        .title = m_title->text(),
        .description = m_description->text(),
        .category = m_category->value<QString>().value_or(
            resident_request_rules::kDefaultCategory.toString()),
        .priority = m_priority->value<QString>().value_or(
            resident_request_rules::kDefaultPriority.toString())};
    // The created request is not passed on; the dialog's result is just true.
    return closingWith(m_repository.createRequest(draft),
                       [](const ServiceRequestModel&) { return true; });
}

QFuture<bool> showCreateRequestDialog(QWidget* context, ResidentRepository repository,
                                      const QList<ResidentUnitModel>& units)
{
    // Created without a parent and handed to the modal as its body.
    auto* form = new CreateRequestForm(std::move(repository), units);
    return AppModal::show<bool>(context, {.icon = u"support_agent"_s,
                                          .title = u"Yeni talep"_s,
                                          .subtitle = u"Yönetim talebinizi görüp yanıtlayacak."_s,
                                          .body = form,
                                          .actions = form->submission()->actions(),
                                          .maxWidth = 620,
                                          .closeButton = false})
        .then([](std::optional<bool> created) { return created.value_or(false); });
}

} // namespace velmora

#include "moc_create_request_form.cpp"
