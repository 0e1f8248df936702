#pragma once

#include "features/tenant/communication/data/communication_inputs.h"
#include "features/tenant/communication/data/communication_template_item.h"

#include <optional>
#include <QFuture>
#include <QWidget>

namespace velmora {

class AppTextField;
class FormSubmission;
class SegmentedControl;

// A message template's fields. The subject shows on e-mail only but keeps its text on every
// channel, and is handed over whatever the channel. Without a name or a body the save does
// nothing.
class TemplateForm final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TemplateForm)

public:
    explicit TemplateForm(const std::optional<CommunicationTemplateItem>& existing,
                          QWidget* parent = nullptr);

    FormSubmission* submission() const { return m_submission; }
    const QString& channel() const { return m_channel; }
    void chooseChannel(const QString& channel);
    // The draft the fields make, or none while the name or the body is blank.
    std::optional<TemplateDraft> draft() const;

private:
    QString m_channel;
    AppTextField* m_name;
    SegmentedControl* m_channels;
    AppTextField* m_subject;
    AppTextField* m_body;
    AppTextField* m_description;
    FormSubmission* m_submission;
};

// Opens the template dialog over `context`, for a new template or to change `existing`; the
// draft, or none when it was closed without one.
QFuture<std::optional<TemplateDraft>>
showTemplateDialog(QWidget* context, const std::optional<CommunicationTemplateItem>& existing);

} // namespace velmora
