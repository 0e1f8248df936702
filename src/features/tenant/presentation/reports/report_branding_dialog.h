#pragma once

#include "features/tenant/data/report_branding_model.h"
#include "features/tenant/data/reporting_inputs.h"

#include <optional>
#include <QFuture>
#include <QWidget>

class QCheckBox;

namespace velmora {

class AppButton;
class AppTextField;
class TextButton;

// What "Rapor kimliğini düzenle" gives back: the four texts as typed and whether a logo is to be
// chosen next.
struct ReportBrandingEdit {
    ReportBrandingDraft draft;
    bool changeLogo = false;
};

// The form of the identity dialog: trade name, e-mail, phone, address (free text, not checked)
// and whether to choose a logo after saving.
class ReportBrandingForm final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ReportBrandingForm)

public:
    explicit ReportBrandingForm(const ReportBrandingModel& branding, QWidget* parent = nullptr);

    TextButton* cancelButton() const { return m_cancel; }
    AppButton* saveButton() const { return m_save; }
    ReportBrandingEdit edit() const;

private:
    AppTextField* m_legalName;
    AppTextField* m_email;
    AppTextField* m_phone;
    AppTextField* m_address;
    QCheckBox* m_changeLogo;
    TextButton* m_cancel;
    AppButton* m_save;
};

// Opens the identity dialog over `context`: the edit on "Kaydet", nothing when it was left.
QFuture<std::optional<ReportBrandingEdit>>
showReportBrandingDialog(QWidget* context, const ReportBrandingModel& branding);

} // namespace velmora
