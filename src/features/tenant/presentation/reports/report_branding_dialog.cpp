/*
 * Lets the user edit the company identity used on reports and returns the entries without saving
 * them. The form fills its fields from the current branding, and its save button closes the modal
 * with what edit() collects. Cancelling gives the caller an empty optional instead, so nothing
 * entered leaves the dialog.
 */
#include "features/tenant/presentation/reports/report_branding_dialog.h"

#include "core/widgets/app_button.h"
#include "core/widgets/text_button.h"
#include "shared/widgets/app_modal.h"
#include "shared/widgets/app_text_field.h"
#include "shared/widgets/check_row.h"
#include "shared/widgets/token_label.h"

#include <QCheckBox>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace velmora {

namespace {

AppTextField* brandingField(const QString& label, const QString& text, const QString& name,
                            int lines, QWidget* parent)
{
    auto* input = new AppTextField({.label = label, .maxLines = lines}, parent);
    input->setObjectName(name);
    input->setText(text);
    return input;
}

} // namespace

ReportBrandingForm::ReportBrandingForm(const ReportBrandingModel& branding, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(u"reportBrandingForm"_s);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(14);
    // Without a legal name of its own the field starts with the effective name, so it isn't blank.
    // The other fields have no such substitute and start empty when the value is missing.
    m_legalName = brandingField(u"Ticari ad / firma adı"_s,
                                branding.legalName.value_or(branding.effectiveName),
                                u"legalNameField"_s, 1, this);
    m_email = brandingField(u"Kurumsal e-posta"_s, branding.email.value_or(QString()),
                            u"emailField"_s, 1, this);
    m_phone =
        brandingField(u"Telefon"_s, branding.phone.value_or(QString()), u"phoneField"_s, 1, this);
    m_address =
        brandingField(u"Adres"_s, branding.address.value_or(QString()), u"addressField"_s, 2, this);
    for (AppTextField* input : {m_legalName, m_email, m_phone, m_address})
        column->addWidget(input);

    auto* logo = new CheckRow(
        branding.hasLogo ? u"Firma logosunu değiştir"_s : u"Firma logosu yükle"_s, this);
    logo->setObjectName(u"changeLogoField"_s);
    m_changeLogo = logo->box();
    // Starts unticked, so the logo is replaced on request alone. The tick is just a wish passed on
    // to the caller: no image is chosen in this form.
    m_changeLogo->setChecked(false);
    column->addWidget(logo);
    auto* limit = new TokenLabel(u"PNG veya JPEG, en fazla 3 MB"_s, TokenLabel::Role::Muted, 12,
                                 QFont::Normal, this);
    limit->setObjectName(u"logoLimitText"_s);
    column->addWidget(limit);

    m_cancel = new TextButton(u"Vazgeç"_s, TextButton::Tone::Muted);
    m_cancel->setObjectName(u"cancelButton"_s);
    connect(m_cancel, &TextButton::clicked, this, [this] { AppModal::dismiss(m_cancel); });
    // The handler reads m_save when pressed, by which time the assignment is done.
    m_save = new AppButton(
        u"Kaydet"_s, [this] { AppModal::close(m_save, edit()); }, u"check"_s);
    m_save->setObjectName(u"saveButton"_s);
}

// Reads the widgets on each call and keeps no copy. A cleared field comes back as empty text, and
// untouched fields are returned too, so the draft is the full set and not a list of changes.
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
    // The buttons belong to the form's logic but are shown by the modal, in its action row.
    auto* form = new ReportBrandingForm(branding);
    return AppModal::show<ReportBrandingEdit>(
        context, {.icon = u"badge"_s,
                  .title = u"Rapor kimliğini düzenle"_s,
                  .subtitle = {},
                  .body = form,
                  .actions = {form->cancelButton(), form->saveButton()},
                  .maxWidth = 620,
                  .closeButton = false});
}

} // namespace velmora

#include "moc_report_branding_dialog.cpp"
