#pragma once

#include "features/tenant/reports/data/report_branding_model.h"
#include "features/tenant/reports/data/reporting_inputs.h"

#include <optional>
#include <QFuture>
#include <QWidget>

class QCheckBox;

namespace velmora {

class AppButton;
class AppTextField;
class FormSubmission;
class TextButton;

// What "Rapor kimliğini düzenle" gives back: the four texts as typed and whether a logo is to be
// chosen next.
struct ReportBrandingEdit {
    ReportBrandingDraft draft;
    bool changeLogo = false;
};

// The form of the identity dialog: trade name, e-mail, phone, address (free text, not checked)
// and whether to choose a logo after saving. The form sends nothing itself: the opener saves the
// identity once it has it.
class ReportBrandingForm final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ReportBrandingForm)

public:
    explicit ReportBrandingForm(const ReportBrandingModel& branding, QWidget* parent = nullptr);

    FormSubmission* submission() const { return m_submission; }
    TextButton* cancelButton() const;
    AppButton* saveButton() const;
    ReportBrandingEdit edit() const;

private:
    AppTextField* m_legalName;
    AppTextField* m_email;
    AppTextField* m_phone;
    AppTextField* m_address;
    QCheckBox* m_changeLogo;
    FormSubmission* m_submission;
};

// Opens the identity dialog over `context`: the edit on "Kaydet", nothing when it was left.
QFuture<std::optional<ReportBrandingEdit>>
showReportBrandingDialog(QWidget* context, const ReportBrandingModel& branding);

} // namespace velmora
