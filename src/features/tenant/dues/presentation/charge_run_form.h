#pragma once

#include "features/tenant/dues/data/charge_run_preview_model.h"
#include "features/tenant/dues/data/dues_inputs.h"
#include "features/tenant/dues/data/dues_repository.h"
#include "features/tenant/register/data/managed_property_model.h"

#include <optional>
#include <QDate>
#include <QFuture>
#include <QWidget>

namespace velmora {

class ActionButton;
class AppButton;
class AppDateField;
class AppDropdownFormField;
class AppModalSection;
class AppTextField;
class ChargeBasisCard;
class ChargePreviewView;
class FormSubmission;
class TextButton;

// What a charge run is raised for: every unit of a property, of one of its blocks, or one unit.
struct ChargeRunTarget {
    ManagedPropertyModel property;
    std::optional<QString> blockId;
    // Given: the form charges this unit alone.
    std::optional<QString> unitId;
    QString unitNumber;

    bool isSingleUnit() const { return unitId.has_value(); }
};

// The form of the charge-run dialog: title, charge type, audience, how the amount is split, the
// amount, period and due date. The user asks for a preview first, may set single units' amounts
// in it (basis "CUSTOM"), then applies the run (through FormSubmission), which closes the dialog
// with true.
//
// A preview belongs to the amount, audience and basis it was asked with: changing one of them
// drops it, as does a unit's amount set or undone (a new preview of it is asked for at once), and
// an answer to a request sent before such a change is dropped too, so "Borçlandır" is only ever
// offered for figures of the values the user sees.
class ChargeRunForm final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ChargeRunForm)

public:
    // `today` is the day the form's defaults (title, period, due date) are taken from.
    ChargeRunForm(DuesRepository dues, ChargeRunTarget target, QDate today,
                  QWidget* parent = nullptr);

    FormSubmission* submission() const { return m_submission; }
    // The dialog's footer: cancel, "Önizle" and "Borçlandır".
    QList<QWidget*> actions() const;
    TextButton* cancelButton() const;
    ActionButton* previewButton() const { return m_previewButton; }
    AppButton* applyButton() const;

    QString dialogTitle() const;
    QString dialogSubtitle() const;

    const std::optional<ChargeRunPreviewModel>& preview() const { return m_preview; }
    const QList<ChargeOverride>& overrides() const { return m_overrides; }
    // Whether a preview is being computed or the run applied.
    bool isBusy() const;
    // The run as the form would send it now.
    ChargeRunDraft draft() const;

    void requestPreview();
    void apply();

private:
    QWidget* purposeSection();
    QWidget* amountSection();
    QWidget* periodSection();
    QString scopeDescription() const;
    bool validate();
    void chooseBasis(const QString& basis);
    void discardPreview();
    void setOverride(const ChargeRunLineModel& line, const QString& text);
    void clearOverride(const QString& unitId);
    void previewOverrides();
    void setPreviewing(bool previewing);
    void showPreview();
    void updateActions();
    // The request of a press of "Borçlandır", or nothing without a preview of what is shown.
    std::optional<QFuture<QVariant>> request();

    DuesRepository m_dues;
    ChargeRunTarget m_target;
    QDate m_today;
    QString m_basis = QStringLiteral("TOTAL_BY_EQUAL");
    std::optional<ChargeRunPreviewModel> m_preview;
    QList<ChargeOverride> m_overrides;  // in the order entered
    std::optional<Money> m_typedAmount; // what the amount field reads as
    // Counts the discarded previews; an answer asked for before the last discard is dropped.
    quint64 m_previewGeneration = 0;
    bool m_previewing = false;

    AppTextField* m_title = nullptr;
    AppDropdownFormField* m_chargeType = nullptr;
    AppDropdownFormField* m_audience = nullptr;
    QList<ChargeBasisCard*> m_basisCards;
    AppTextField* m_amount = nullptr;
    AppDropdownFormField* m_month = nullptr;
    AppDropdownFormField* m_year = nullptr;
    AppDateField* m_dueDate = nullptr;
    AppModalSection* m_previewSection = nullptr;
    ChargePreviewView* m_previewView = nullptr;
    FormSubmission* m_submission = nullptr;
    ActionButton* m_previewButton = nullptr;
};

// Opens the charge-run dialog over `context` for `target`: a property or one of its blocks, or a
// single unit; true once a run was applied, false when the dialog was left.
QFuture<bool> showChargeRunDialog(QWidget* context, DuesRepository dues, ChargeRunTarget target,
                                  QDate today);

// Charges one unit of `property`: the charge-run dialog for that unit alone, which splits nothing
// (the whole amount goes to the unit) and names no block. True once the charge was applied.
QFuture<bool> showUnitChargeForm(QWidget* context, const ManagedPropertyModel& property,
                                 DuesRepository dues, const QString& unitId,
                                 const QString& unitNumber, QDate today);

} // namespace velmora
