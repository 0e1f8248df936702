#pragma once

#include "core/time/clock.h"
#include "features/tenant/register/data/managed_property_model.h"
#include "features/tenant/site_operations/data/announcement_model.h"
#include "features/tenant/site_operations/data/operations_repository.h"
#include "shared/widgets/date_picker.h"

#include <functional>
#include <optional>
#include <QDate>
#include <QFuture>
#include <QList>
#include <QWidget>

namespace velmora {

class AppDateField;
class AppDropdownFormField;
class AppTextField;
class FormSubmission;
class SwitchRow;
class TextButton;

// What the announcement form works with: where it saves, the properties it may address, the
// announcement it changes (none for a new one), the opener's clock and the day picker.
struct AnnouncementFormInputs {
    using DayPicker =
        std::function<QFuture<std::optional<QDate>>(QWidget*, const DatePickerRequest&)>;

    OperationsRepository operations;
    QList<ManagedPropertyModel> properties;
    std::optional<AnnouncementModel> announcement = {};
    Clock now;
    DayPicker pickDay = showDatePicker;
};

// The form of an announcement: title, text, category, audience, the days it runs and whether it
// is pinned. Publishing sends it (the start as its day's midnight, the end as its day's last
// moment) and closes the dialog with true; a failure stays in the dialog with its message.
class AnnouncementForm final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AnnouncementForm)

public:
    explicit AnnouncementForm(AnnouncementFormInputs inputs, QWidget* parent = nullptr);

    FormSubmission* submission() const { return m_submission; }
    QDate startDay() const { return m_startDay; }
    const std::optional<QDate>& endDay() const { return m_endDay; }
    void save();

private:
    std::optional<QFuture<QVariant>> request();
    QWidget* categoryAndAudience();
    QWidget* days();
    void chooseStart(QDate day);
    void setEnd(std::optional<QDate> day);

    AnnouncementFormInputs m_inputs;
    QDate m_startDay;
    std::optional<QDate> m_endDay;
    AppTextField* m_title;
    AppTextField* m_body;
    AppDropdownFormField* m_category = nullptr;
    AppDropdownFormField* m_property = nullptr;
    AppDateField* m_start = nullptr;
    AppDateField* m_end = nullptr;
    TextButton* m_clearEnd = nullptr;
    SwitchRow* m_pinned;
    FormSubmission* m_submission;
};

// Opens the announcement dialog over `context`: true once the announcement was saved, false
// when the dialog was left.
QFuture<bool> showAnnouncementDialog(QWidget* context, AnnouncementFormInputs inputs);

} // namespace velmora
