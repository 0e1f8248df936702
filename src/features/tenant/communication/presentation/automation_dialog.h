#pragma once

#include "features/tenant/communication/data/communication_inputs.h"
#include "features/tenant/communication/data/communication_template_item.h"

#include <optional>
#include <QFuture>
#include <QList>
#include <QWidget>

namespace velmora {

class AppDropdownFormField;
class AppTextField;
class FormSubmission;
class SegmentedControl;

// A new automatic rule: its name, the event it follows, the channel, the template (any of the
// company's, whatever its channel), the day offset and the time. Without a name or a template
// the save does nothing.
class AutomationForm final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AutomationForm)

public:
    explicit AutomationForm(const QList<CommunicationTemplateItem>& templates,
                            QWidget* parent = nullptr);

    FormSubmission* submission() const { return m_submission; }
    const QString& channel() const { return m_channel; }
    void chooseChannel(const QString& channel);
    // The rule the fields make, or none while the name is blank or no template is chosen.
    std::optional<AutomationDraft> draft() const;

private:
    QString m_channel = QStringLiteral("WHATSAPP");
    AppTextField* m_name;
    AppDropdownFormField* m_trigger;
    SegmentedControl* m_channels;
    AppDropdownFormField* m_template;
    AppDropdownFormField* m_offset;
    AppDropdownFormField* m_time;
    FormSubmission* m_submission;
};

// Opens the rule dialog over `context`; the new rule, or none when it was closed without one.
QFuture<std::optional<AutomationDraft>>
showAutomationDialog(QWidget* context, const QList<CommunicationTemplateItem>& templates);

} // namespace velmora
