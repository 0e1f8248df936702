#pragma once

#include "features/tenant/register/data/managed_property_model.h"
#include "features/tenant/register/data/unit_directory_model.h"
#include "features/tenant/reports/data/reporting_repository.h"

#include <QDate>
#include <QDateTime>
#include <QFuture>
#include <QList>
#include <QWidget>

namespace velmora {

class AppButton;
class AppDropdownFormField;
class FormSubmission;
class SegmentedControl;
class TextButton;

// The form of "Yeni rapor oluştur": the report's content, its format, its period and, for the
// kinds that have one, its unit or property scope. The order's idempotency key is made when the
// form opens, so ordering again after a failure cannot queue the report twice. The order goes
// through FormSubmission; a failure stays in the form with its message.
class ReportOrderForm final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ReportOrderForm)

public:
    // `now` sets the period the form starts with: the month's first day to today.
    ReportOrderForm(ReportingRepository reports, const QList<UnitDirectoryModel>& units,
                    const QList<ManagedPropertyModel>& properties, const QDateTime& now,
                    QWidget* parent = nullptr);

    FormSubmission* submission() const { return m_submission; }
    TextButton* cancelButton() const;
    AppButton* orderButton() const;
    const QString& idempotencyKey() const { return m_key; }
    QDate startsOn() const { return m_startsOn; }
    QDate endsOn() const { return m_endsOn; }

    void order();

private:
    QString kind() const;
    void kindChanged();
    void pickStart();
    void pickEnd();
    void showPeriod();
    // The request of a press of "Üretim kuyruğuna al", or nothing without its unit.
    std::optional<QFuture<QVariant>> request();

    ReportingRepository m_reports;
    QString m_key;
    QDate m_startsOn;
    QDate m_endsOn;
    AppDropdownFormField* m_kind;
    SegmentedControl* m_format;
    TextButton* m_start;
    TextButton* m_end;
    AppDropdownFormField* m_unit;
    AppDropdownFormField* m_property;
    FormSubmission* m_submission;
};

// Opens the order dialog over `context`, its period and key made from `now` (the page's); true
// once a report was queued, false when the dialog was left.
QFuture<bool> showReportOrderDialog(QWidget* context, ReportingRepository reports,
                                    const QList<UnitDirectoryModel>& units,
                                    const QList<ManagedPropertyModel>& properties,
                                    const QDateTime& now);

} // namespace velmora
