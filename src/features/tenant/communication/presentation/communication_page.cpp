#include "features/tenant/communication/presentation/communication_page.h"

#include "features/tenant/communication/data/communication_repository.h"
#include "features/tenant/communication/presentation/automations_tab.h"
#include "features/tenant/communication/presentation/channel_settings_tab.h"
#include "features/tenant/communication/presentation/communication_tab_area.h"
#include "features/tenant/communication/presentation/history_tab.h"
#include "features/tenant/communication/presentation/notification_catalog_page.h"
#include "features/tenant/communication/presentation/send_message_tab.h"
#include "features/tenant/communication/presentation/templates_tab.h"
#include "shared/kit/tenant_page_frame.h"
#include "shared/kit/tenant_tab_bar.h"
#include "shared/workspace/frame_divider.h"

#include <QStackedWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace velmora {

CommunicationPage::CommunicationPage(const Arguments& arguments, const PageContext& context,
                                     QWidget* parent)
    : QWidget(parent)
    , m_arguments(arguments)
    , m_context(context)
{
    setObjectName(u"communicationPage"_s);
    m_frame = new TenantPageFrame(
        {.title = u"İletişim & Otomasyon Merkezi"_s,
         .subtitle =
             u"Uygulama bildirimi, e-posta, WhatsApp ve SMS ile doğru kişilere güvenle ulaşın."_s,
         .onRefresh = [this] { reloadShownTab(); }},
        this);

    auto* tabBlock = new QWidget();
    auto* tabColumn = new QVBoxLayout(tabBlock);
    tabColumn->setContentsMargins(0, 0, 0, 0);
    tabColumn->setSpacing(6);
    m_tabs = new TenantTabBar({u"Mesaj Gönder"_s, u"Şablonlar"_s, u"Otomatik Mesajlar"_s,
                               u"Bildirim Sistemi"_s, u"Gönderim Geçmişi"_s, u"Kanal Ayarları"_s},
                              {u"send"_s, u"bookmark_border"_s, u"auto_mode"_s,
                               u"notifications_active"_s, u"history"_s, u"settings"_s});
    tabColumn->addWidget(m_tabs);
    auto* divider = new FrameDivider();
    divider->setObjectName(u"communicationDivider"_s);
    tabColumn->addWidget(divider);
    m_frame->addBlock(tabBlock);

    m_stack = new QStackedWidget();
    m_stack->setObjectName(u"communicationTabs"_s);
    // The tabs fill the page and scroll their own lists.
    m_frame->setContent(m_stack, TenantPageFrame::ContentHeight::Fill);
    connect(m_tabs, &TenantTabBar::currentChanged, this, &CommunicationPage::showTab);
    // Picking the send tab again reads what it failed to read.
    connect(m_tabs, &TenantTabBar::tabClicked, this, [this](int index) {
        if (index == Send && m_send)
            m_send->retryLoad();
    });
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_frame);
    buildTabs();
}

void CommunicationPage::setArguments(const Arguments& arguments)
{
    if (arguments == m_arguments)
        return;
    m_arguments = arguments;
    buildTabs();
}

QWidget* CommunicationPage::currentTab() const
{
    return m_stack->currentWidget();
}

void CommunicationPage::buildTabs()
{
    const int shown = qMax(0, m_stack->currentIndex());
    // Out of sight while the old tabs go, so that none of them is shown, and reads, on its way
    // out; the frame shows the stack again by the state of the new shown tab.
    m_stack->hide();
    while (QWidget* old = m_stack->widget(0)) {
        m_stack->removeWidget(old);
        delete old;
    }
    // An app notification's request id is made from the page's "now".
    const CommunicationRepository repository(m_arguments,
                                             [context = m_context] { return context.now(); });
    m_send = new SendMessageTab(repository, m_context);
    // The catalogue is fixed and read by few: built when its tab is first shown.
    m_catalog = nullptr;
    m_templates = new TemplatesTab(repository);
    m_automations = new AutomationsTab(repository);
    m_history = new HistoryTab(repository);
    m_channels = new ChannelSettingsTab(repository);
    m_stack->addWidget(m_send);
    m_stack->addWidget(m_templates);
    m_stack->addWidget(m_automations);
    m_stack->addWidget(new QWidget());
    m_stack->addWidget(m_history);
    m_stack->addWidget(m_channels);
    for (int index = 0; index < m_stack->count(); ++index) {
        if (CommunicationTabArea* area = areaOf(index)) {
            connect(area, &CommunicationTabArea::changed, this, [this, index] {
                if (m_stack->currentIndex() == index)
                    showShownTab();
            });
        }
    }
    showTab(shown);
}

void CommunicationPage::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    startTab(m_stack->currentIndex());
}

void CommunicationPage::showTab(int index)
{
    if (index == Catalog && !m_catalog)
        buildCatalog();
    // Started before it is shown, so that its show starts nothing while the frame is at work.
    if (isVisible())
        startTab(index);
    m_stack->setCurrentIndex(index);
    showShownTab();
}

void CommunicationPage::buildCatalog()
{
    m_catalog = new NotificationCatalogPage([this] {
        m_send->selectAppNotification();
        m_tabs->setCurrentIndex(Send);
        showTab(Send);
    });
    QWidget* stand = m_stack->widget(Catalog);
    m_stack->insertWidget(Catalog, m_catalog);
    m_stack->removeWidget(stand);
    delete stand;
}

void CommunicationPage::startTab(int index)
{
    switch (index) {
    case Send:
        m_send->start();
        break;
    case Templates:
        m_templates->start();
        break;
    case Automations:
        m_automations->start();
        break;
    case History:
        m_history->start();
        break;
    case Channels:
        m_channels->start();
        break;
    default:
        break;
    }
}

void CommunicationPage::reloadShownTab()
{
    switch (m_stack->currentIndex()) {
    case Send:
        m_send->reload();
        break;
    case Templates:
        m_templates->reload();
        break;
    case Automations:
        m_automations->reload();
        break;
    case History:
        m_history->reload();
        break;
    case Channels:
        m_channels->reload();
        break;
    default:
        break;
    }
}

CommunicationTabArea* CommunicationPage::areaOf(int index) const
{
    switch (index) {
    case Send:
        return m_send->area();
    case Templates:
        return m_templates->area();
    case Automations:
        return m_automations->area();
    case History:
        return m_history->area();
    case Channels:
        return m_channels->area();
    default:
        return nullptr;
    }
}

void CommunicationPage::showShownTab()
{
    if (CommunicationTabArea* area = areaOf(m_stack->currentIndex())) {
        area->showIn(m_frame);
    } else {
        // The catalogue is fixed: nothing to wait for.
        m_frame->setContentNeeds(ActionNeeds::LoadedData);
        m_frame->showLoadState(false, std::nullopt, false, true);
    }
}

} // namespace velmora

#include "moc_communication_page.cpp"
