#pragma once

#include "core/network/company_scope.h"
#include "features/tenant/communication/data/communication_repository.h"
#include "shared/workspace/page_context.h"

#include <functional>
#include <optional>
#include <QWidget>

class QStackedWidget;

namespace velmora {

class AutomationsTab;
class ChannelSettingsTab;
class CommunicationTabArea;
class HistoryTab;
class NotificationCatalogPage;
class SendMessageTab;
class TemplatesTab;
class TenantPageFrame;
class TenantTabBar;

// "İletişim & otomasyon": the company's messaging in six tabs (send, templates, automatic
// rules, the notification catalogue, the delivery history, the channels). Every tab works for the
// shown company only: another company rebuilds them all, so nothing typed or chosen for one is
// ever sent under the other. Each tab is built, and reads its own data, when first shown; the
// frame shows the state of the tab on screen until that tab has something to show.
class CommunicationPage final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CommunicationPage)

public:
    using Arguments = CompanyScope;

    enum Tab { Send = 0, Templates, Automations, Catalog, History, Channels };

    CommunicationPage(const Arguments& arguments, const PageContext& context,
                      QWidget* parent = nullptr);

    void setArguments(const Arguments& arguments);

    const Arguments& arguments() const { return m_arguments; }
    TenantPageFrame* frame() const { return m_frame; }
    TenantTabBar* tabBar() const { return m_tabs; }
    QWidget* currentTab() const;
    SendMessageTab* sendTab() const { return m_send; }
    // Each tab is null until it was first shown.
    NotificationCatalogPage* catalog() const { return m_catalog; }
    TemplatesTab* templatesTab() const { return m_templates; }
    AutomationsTab* automationsTab() const { return m_automations; }
    HistoryTab* historyTab() const { return m_history; }
    ChannelSettingsTab* channelsTab() const { return m_channels; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildTabs();
    void showTab(int index);
    void buildTab(int index);
    bool isBuilt(int index) const;
    // Starts a tab's first read, if it has not started yet: a tab reads once shown, and the
    // frame may stand in for it, hiding it, until then.
    void startTab(int index);
    CommunicationTabArea* areaOf(int index) const;
    // The shown tab's state in the frame.
    void showShownTab();

    Arguments m_arguments;
    PageContext m_context;
    // The shown company's: the tabs built later use it too.
    std::optional<CommunicationRepository> m_repository;
    TenantPageFrame* m_frame;
    TenantTabBar* m_tabs;
    QStackedWidget* m_stack;
    SendMessageTab* m_send = nullptr;
    NotificationCatalogPage* m_catalog = nullptr;
    TemplatesTab* m_templates = nullptr;
    AutomationsTab* m_automations = nullptr;
    HistoryTab* m_history = nullptr;
    ChannelSettingsTab* m_channels = nullptr;
};

} // namespace velmora
