/*
 * Shows a dialog that creates or edits a decision draft. showDecisionDialog() builds the form,
 * puts it in a modal and lends the modal the form's submit actions. A submit runs request(), which
 * checks the fields, gathers a DecisionDraft and picks create or update by whether m_decision
 * holds a value. The save's success closes the modal with true, and that value travels back
 * through the returned future.
 */
#include "features/tenant/record_centre/presentation/decision_form.h"

#include "features/tenant/record_centre/domain/record_centre_rules.h"
#include "shared/kit/form_submission.h"
#include "shared/widgets/app_modal.h"
#include "shared/widgets/app_text_field.h"
#include "shared/widgets/form_field.h"

#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace velmora {

DecisionForm::DecisionForm(SupportToolsRepository repository, std::optional<DecisionItem> decision,
                           QDate today, QWidget* parent)
    : QWidget(parent)
    , m_repository(std::move(repository))
    , m_decision(std::move(decision))
    , m_today(today)
{
    setObjectName(u"decisionForm"_s);
    // The callback reads the field pointers, which have no initial value and are set further down,
    // so it must not run before the constructor is done. The button text depends on m_decision,
    // since the parameter has already been moved from.
    m_submission = new FormSubmission(
        this, {.submitText = m_decision ? u"Değişiklikleri kaydet"_s : u"Taslak kaydet"_s},
        [this] { return request(); });
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(14);
    m_number = makeFormField({.name = u"decisionNumberField"_s,
                              .config = {.label = u"Karar numarası"_s,
                                         .validator = &record_centre_rules::validateDecisionNumber},
                              .text = m_decision ? m_decision->decisionNumber : QString()},
                             this);
    m_title = makeFormField(
        {.name = u"decisionTitleField"_s,
         .config = {.label = u"Başlık"_s, .validator = &record_centre_rules::validateShortText},
         .text = m_decision ? m_decision->title : QString()},
        this);
    m_body = makeFormField({.name = u"decisionBodyField"_s,
                            .config = {.label = u"Karar metni"_s,
                                       .maxLines = 5,
                                       .validator = &record_centre_rules::validateShortText},
                            .text = m_decision ? m_decision->body : QString()},
                           this);
    // The one field without a validator, so request() leaves it out of its check. A draft without
    // participants shows as empty text.
    m_participants = makeFormField(
        {.name = u"decisionParticipantsField"_s,
         .config = {.label = u"Katılımcılar (opsiyonel)"_s},
         .text = m_decision ? m_decision->participants.value_or(QString()) : QString()},
        this);
    for (AppTextField* field : {m_number, m_title, m_body, m_participants})
        column->addWidget(field);
    column->addWidget(m_submission->errorLine());
}

std::optional<QFuture<QVariant>> DecisionForm::request()
{
    bool valid = true;
    // validate() has to stand left of the &&: with `valid` first, the first broken field would
    // short-circuit the rest and their messages would not appear. A truthy result means the field
    // broke its rule.
    for (AppTextField* field : {m_number, m_title, m_body})
        valid = !field->validate() && valid; // every field shows its own message
    if (!valid)
        return std::nullopt;
    // An edit sends back the day the decision already had, so correcting the text of a decision
    // dated 3 March on 10 March leaves it at 3 March.
    const DecisionDraft draft{.decisionNumber = m_number->text(),
                              .title = m_title->text(),
                              .body = m_body->text(),
                              .participants = m_participants->text(),
                              .decidedOn = m_decision ? m_decision->decidedDay : m_today};
    // The update gets the original item along with the draft, as the draft carries only the edited
    // values and no id.
    QFuture<void> saved = m_decision ? m_repository.updateDecision(*m_decision, draft)
                                     : m_repository.createDecision(draft);
    return closingWith(std::move(saved), [] { return true; });
}

QFuture<bool> showDecisionDialog(QWidget* context, SupportToolsRepository repository,
                                 std::optional<DecisionItem> decision, QDate today)
{
    // Taken before `decision` is moved into the form, so that the title does not depend on a
    // moved-from value.
    const bool isNew = !decision;
    auto* form = new DecisionForm(std::move(repository), std::move(decision), today);
    // A modal that ends without a value counts as not saved, so the caller gets a plain false.
    return AppModal::show<bool>(
               context, {.icon = u"gavel"_s,
                         .title = isNew ? u"Karar taslağı oluştur"_s : u"Karar taslağını düzenle"_s,
                         .subtitle = {},
                         .body = form,
                         .actions = form->submission()->actions(),
                         .maxWidth = 560,
                         .closeButton = false})
        .then([](std::optional<bool> saved) { return saved.value_or(false); });
}

} // namespace velmora

#include "moc_decision_form.cpp"
