#pragma once

#include "features/tenant/communication/data/communication_repository.h"

#include <QList>
#include <QWidget>

class QStackedWidget;
class QVBoxLayout;

namespace velmora {

class TokenLabel;

// "Otomatik Mesajlar": the company's automatic rules, each with its switch and delete, and the
// dialog that makes a new one from any of the company's templates. Rules and templates are read
// together when first shown and after each change; a failed read or change leaves the list as
// it was, and a switch shows the stored value until the list is read again.
class AutomationsTab final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AutomationsTab)

public:
    explicit AutomationsTab(CommunicationRepository repository, QWidget* parent = nullptr);

    bool isLoading() const { return m_loading; }
    const QList<CommunicationAutomationItem>& automations() const { return m_automations; }
    const QList<CommunicationTemplateItem>& templates() const { return m_templates; }

    void openNewAutomation();
    void switchAutomation(const QString& id, bool active);
    void deleteAutomation(const QString& id);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void load();
    void showList();
    QWidget* makeCard(const CommunicationAutomationItem& rule);

    CommunicationRepository m_repository;
    QList<CommunicationAutomationItem> m_automations;
    QList<CommunicationTemplateItem> m_templates;
    bool m_loading = true;
    bool m_started = false;
    quint64 m_generation = 0;

    TokenLabel* m_count;
    QStackedWidget* m_area;
    QWidget* m_list;
    QVBoxLayout* m_listLayout;
};

} // namespace velmora
