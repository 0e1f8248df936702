/*
 * Turns a branding model into an editable form, shows it in a modal and hands back what was typed.
 * The constructor fills the inputs from the model; on confirmation the submission's callback reads
 * them through edit(), and that answer is what the opener receives. The model itself is not
 * changed here, so new values show on the page only after the opener has saved the draft and
 * loaded again.
 */
#include "features/tenant/reports/presentation/report_branding_dialog.h"

#include "shared/kit/form_submission.h"
#include "shared/widgets/app_modal.h"
#include "shared/widgets/check_row.h"
#include "shared/widgets/form_field.h"
#include "shared/widgets/token_label.h"

#include <QCheckBox>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace velmora {

ReportBrandingForm::ReportBrandingForm(const ReportBrandingModel& branding, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(u"reportBrandingForm"_s);
    // The callback reads the inputs through edit(), so it must not run before the constructor has
    // assigned all of them and the check box.
    m_submission = new FormSubmission(this, {}, [this] { return FormSubmission::answer(edit()); });
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(14);
    // Without a legal name of its own the field starts with the effective name. Saving it
    // untouched sends that name on: no legalName and an effectiveName of "Örnek" give a draft
    // whose legalName is "Örnek".
    m_legalName = makeFormField({.name = u"legalNameField"_s,
                                 .config = {.label = u"Ticari ad / firma adı"_s},
                                 .text = branding.legalName.value_or(branding.effectiveName)},
                                this);
    // A missing detail starts as empty text and edit() returns it as an empty string, so the draft
    // does not tell a value never set from one that was cleared.
    m_email = makeFormField({.name = u"emailField"_s,
                             .config = {.label = u"Kurumsal e-posta"_s},
                             .text = branding.email.value_or(QString())},
                            this);
    m_phone = makeFormField({.name = u"phoneField"_s,
                             .config = {.label = u"Telefon"_s},
                             .text = branding.phone.value_or(QString())},
                            this);
    m_address = makeFormField({.name = u"addressField"_s,
                               .config = {.label = u"Adres"_s, .maxLines = 2},
                               .text = branding.address.value_or(QString())},
                              this);
    for (AppTextField* input : {m_legalName, m_email, m_phone, m_address})
        column->addWidget(input);

    auto* logo = new CheckRow(
        branding.hasLogo ? u"Firma logosunu değiştir"_s : u"Firma logosu yükle"_s, this);
    logo->setObjectName(u"changeLogoField"_s);
    m_changeLogo = logo->box();
    // Starts unchecked, so an edit of the texts alone does not lead to the file picker after
    // saving.
    m_changeLogo->setChecked(false);
    column->addWidget(logo);
    auto* limit = new TokenLabel(u"PNG veya JPEG, en fazla 3 MB"_s, TokenLabel::Role::Muted, 12,
                                 QFont::Normal, this);
    limit->setObjectName(u"logoLimitText"_s);
    column->addWidget(limit);
}

TextButton* ReportBrandingForm::cancelButton() const
{
    return m_submission->cancelButton();
}

AppButton* ReportBrandingForm::saveButton() const
{
    return m_submission->appButton();
}

ReportBrandingEdit ReportBrandingForm::edit() const
{
    return {.draft = {.legalName = m_legalName->text(),
                      .email = m_email->text(),
                      .phone = m_phone->text(),
                      .address = m_address->text()},
            .changeLogo = m_changeLogo->isChecked()};
}

QFuture<std::optional<ReportBrandingEdit>>
showReportBrandingDialog(QWidget* context, const ReportBrandingModel& branding)
{
    // The form is built first because the dialog takes both its body and its actions from it.
    auto* form = new ReportBrandingForm(branding);
    return AppModal::show<ReportBrandingEdit>(context, {.icon = u"badge"_s,
                                                        .title = u"Rapor kimliğini düzenle"_s,
                                                        .subtitle = {},
                                                        .body = form,
                                                        .actions = form->submission()->actions(),
                                                        .maxWidth = 620,
                                                        .closeButton = false});
}

} // namespace velmora

#include "moc_report_branding_dialog.cpp"
