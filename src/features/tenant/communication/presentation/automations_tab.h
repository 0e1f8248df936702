#pragma once

#include "features/tenant/communication/data/communication_repository.h"
#include "features/tenant/communication/presentation/scrolled_card_column.h"
#include "shared/loading/page_load.h"

#include <QList>
#include <QWidget>

namespace velmora {

class CommunicationTabArea;
class TokenLabel;

// "Otomatik Mesajlar": the company's automatic rules, each with its switch and delete, and the
// dialog that makes a new one from any of the company's templates. Rules and templates are read
// together when first shown and after each change; a failed read or change leaves the list as
// it was, and a switch shows the stored value until the list is read again.
class AutomationsTab final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AutomationsTab)

public:
    // The rules and every template, stored together.
    struct Data {
        QList<CommunicationAutomationItem> automations;
        QList<CommunicationTemplateItem> templates;

        bool isEmpty() const { return automations.isEmpty(); }
    };

    explicit AutomationsTab(CommunicationRepository repository, QWidget* parent = nullptr);

    // From its creation until its first read has ended, and while it reads again.
    bool isLoading() const { return !m_started || m_load.isLoading(); }
    const QList<CommunicationAutomationItem>& automations() const
    {
        return m_load.value().automations;
    }
    const QList<CommunicationTemplateItem>& templates() const { return m_load.value().templates; }
    CommunicationTabArea* area() const { return m_area; }

    // Reads the rules and templates the first time; nothing after. The tab's first show starts
    // it too.
    void start();
    void reload();

    void openNewAutomation();
    void switchAutomation(const QString& id, bool active);
    void deleteAutomation(const QString& id);

protected:
    void showEvent(QShowEvent* event) override;

private:
    QFuture<Data> fetch();
    void show();
    void showList();
    QWidget* makeCard(const CommunicationAutomationItem& rule);

    CommunicationRepository m_repository;
    PageLoad<Data> m_load;
    quint64 m_shownVersion = 0;
    bool m_started = false;

    TokenLabel* m_count;
    CommunicationTabArea* m_area;
    ScrolledCardColumn m_list;
};

} // namespace velmora
