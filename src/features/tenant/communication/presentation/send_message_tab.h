#pragma once

#include "features/tenant/communication/data/communication_repository.h"
#include "shared/loading/page_load.h"
#include "shared/workspace/page_context.h"

#include <optional>
#include <QWidget>

namespace velmora {

class AppButton;
class AppDropdownFormField;
class AppTextField;
class ChoicePill;
class CommunicationTabArea;
class MaterialIconView;
class SwitchRow;
class TokenLabel;

// "Mesaj Gönder": one message over an app notification, e-mail, WhatsApp or SMS, with a live
// preview of its placeholders. Recipients and templates are read once, when first shown; a
// failed read says why above the form.
class SendMessageTab final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SendMessageTab)

public:
    // The recipients and templates, stored together.
    struct Data {
        QList<RecipientOptionItem> recipients;
        QList<CommunicationTemplateItem> templates;

        // The form shows whatever was read.
        bool isEmpty() const { return false; }
    };

    SendMessageTab(CommunicationRepository repository, PageContext context,
                   QWidget* parent = nullptr);

    // Reads the recipients and templates the first time; nothing after. The tab's first show
    // starts it too.
    void start();
    // Reads them again.
    void reload();

    // Chooses the app notification and clears the template; nothing when it is chosen already.
    void selectAppNotification();
    void chooseChannel(const QString& channel);
    void chooseAudience(const QString& audience);
    void chooseRecipient(const std::optional<QString>& id);
    void chooseTemplate(const std::optional<QString>& id);
    void appendPlaceholder(const QString& placeholder);
    void send();
    // Reads the recipients and templates again after a failed read; nothing otherwise.
    void retryLoad();
    bool loadFailed() const { return !m_load.isLoading() && m_load.error().has_value(); }

    const QString& channel() const { return m_channel; }
    const QString& audience() const { return m_audience; }
    // From its creation until its first read has ended, and while it reads again.
    bool isLoading() const { return !m_started || m_load.isLoading(); }
    bool isSending() const { return m_sending; }
    const std::optional<RecipientOptionItem>& recipient() const { return m_recipient; }
    const std::optional<CommunicationTemplateItem>& chosenTemplate() const { return m_template; }
    QString previewSubject() const { return m_previewSubject; }
    QString previewMessage() const { return m_previewMessage; }
    CommunicationTabArea* area() const { return m_area; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    QFuture<Data> fetch();
    void show();
    QWidget* buildForm();
    QWidget* buildPreview();
    void fillTemplates();
    void fillRecipients();
    void updateSections();
    void updatePreview();
    void finishSend(bool success, const QString& message);

    CommunicationRepository m_repository;
    PageContext m_context;
    QString m_channel = QStringLiteral("EMAIL");
    QString m_audience = QStringLiteral("SELECTED_PEOPLE");
    QString m_severity = QStringLiteral("INFO");
    bool m_emailCopy = false;
    bool m_started = false;
    bool m_sending = false;
    bool m_filling = false;
    PageLoad<Data> m_load;
    // None drawn yet: the first show fills the choices ("Serbest Metin (Şablonsuz)" and
    // "Listeden Seçilmedi" alone after a failed read).
    quint64 m_shownVersion = ~quint64(0);
    std::optional<RecipientOptionItem> m_recipient;
    std::optional<CommunicationTemplateItem> m_template;
    QString m_previewSubject;
    QString m_previewMessage;

    CommunicationTabArea* m_area = nullptr;
    QWidget* m_form = nullptr;
    QList<std::pair<QString, ChoicePill*>> m_channelChips;
    QWidget* m_templateSection = nullptr;
    AppDropdownFormField* m_templateField = nullptr;
    QWidget* m_audienceSection = nullptr;
    AppDropdownFormField* m_audienceField = nullptr;
    QWidget* m_recipientSection = nullptr;
    AppDropdownFormField* m_recipientField = nullptr;
    AppTextField* m_contactField = nullptr;
    AppTextField* m_subjectField = nullptr;
    QWidget* m_appSection = nullptr;
    AppDropdownFormField* m_severityField = nullptr;
    SwitchRow* m_emailCopyRow = nullptr;
    AppTextField* m_messageField = nullptr;
    AppButton* m_sendButton = nullptr;
    TokenLabel* m_previewTitle = nullptr;
    MaterialIconView* m_previewIcon = nullptr;
    QWidget* m_emailHeader = nullptr;
    TokenLabel* m_subjectLine = nullptr;
    TokenLabel* m_toLine = nullptr;
    QWidget* m_bubble = nullptr;
    TokenLabel* m_bubbleText = nullptr;
};

} // namespace velmora
