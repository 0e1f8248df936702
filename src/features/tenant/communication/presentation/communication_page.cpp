/*
 * Hosts six tabs in a stack inside one page frame and keeps the frame in step with the tab on
 * screen. buildTabs() fills the stack with placeholders; showTab() has buildTab() swap in the real
 * tab on first use, starts its read if the page is visible, makes it current and passes its state
 * to the frame. Later changes arrive through the tab area's changed signal. Stack positions, Tab
 * values and the order of the tab bar must agree. A new company goes through buildTabs() again,
 * which also replaces the repository.
 */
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
#include "shared/widgets/frame_divider.h"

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
             u"Uygulama bildirimi, e-posta, WhatsApp ve SMS ile doğru kişilere güvenle ulaşın."_s},
        this);

    auto* tabBlock = new QWidget();
    auto* tabColumn = new QVBoxLayout(tabBlock);
    tabColumn->setContentsMargins(0, 0, 0, 0);
    tabColumn->setSpacing(6);
    // Labels and icons pair up by position and follow the Tab enum: "Bildirim Sistemi" is the
    // fourth of each, index 3, which is Catalog.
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
    // Needs the stack and the frame made above. The page is not visible yet, so the send tab is
    // built here without starting its read; showEvent() does that.
    buildTabs();
}

void CommunicationPage::setArguments(const Arguments& arguments)
{
    // The same company keeps its tabs, and with them whatever was typed or chosen.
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
    // An empty stack reports -1, which becomes 0, the send tab, on the first build. On a rebuild
    // the open tab keeps its place: 4 stays History.
    const int shown = qMax(0, m_stack->currentIndex());
    // Out of sight while the old tabs go, so that none of them is shown, and reads, on its way
    // out; the frame shows the stack again by the state of the new shown tab.
    m_stack->hide();
    // removeWidget() does not delete the widget, so that is done here; widget(0) is null once the
    // stack is empty.
    while (QWidget* old = m_stack->widget(0)) {
        m_stack->removeWidget(old);
        delete old;
    }
    // isBuilt() goes by these pointers. One left set would make showTab() take the new placeholder
    // for a built tab and call into a deleted one.
    m_send = nullptr;
    m_catalog = nullptr;
    m_templates = nullptr;
    m_automations = nullptr;
    m_history = nullptr;
    m_channels = nullptr;
    // An app notification's request id is made from the page's "now".
    m_repository.emplace(m_arguments, m_context.clock());
    // Each tab is built when first shown; until then an empty widget holds its place.
    for (int index = Send; index <= Channels; ++index)
        m_stack->addWidget(new QWidget());
    // Called directly, since the tab bar's selection has not changed and so brings no signal.
    showTab(shown);
}

// Puts the real tab in the place of the placeholder. Call it only for an index that isBuilt()
// denies, as whatever widget stands there is deleted; an unknown index changes nothing.
void CommunicationPage::buildTab(int index)
{
    QWidget* tab = nullptr;
    switch (index) {
    case Send:
        tab = m_send = new SendMessageTab(*m_repository, m_context);
        break;
    case Templates:
        tab = m_templates = new TemplatesTab(*m_repository);
        break;
    case Automations:
        tab = m_automations = new AutomationsTab(*m_repository);
        break;
    case Catalog:
        tab = m_catalog = new NotificationCatalogPage([this] {
            // After a change of company with the catalogue open, the send tab has not been built
            // again yet.
            if (!m_send)
                buildTab(Send);
            m_send->selectAppNotification();
            m_tabs->setCurrentIndex(Send);
            // Does not rely on the bar's signal for the switch. If that came too, this second call
            // finds the tab built and only shows it again.
            showTab(Send);
        });
        break;
    case History:
        tab = m_history = new HistoryTab(*m_repository);
        break;
    case Channels:
        tab = m_channels = new ChannelSettingsTab(*m_repository);
        break;
    default:
        return;
    }
    // Fetched before the insertion, which moves the placeholder up by one: a tab put in at 2
    // pushes it to 3, and removing it brings the later tabs back to their own indexes.
    QWidget* stand = m_stack->widget(index);
    m_stack->insertWidget(index, tab);
    m_stack->removeWidget(stand);
    delete stand;
    if (CommunicationTabArea* area = areaOf(index)) {
        connect(area, &CommunicationTabArea::changed, this, [this, index] {
            // A tab may finish reading after the user has left it; without this check its state
            // would replace that of the tab on screen.
            if (m_stack->currentIndex() == index)
                showShownTab();
        });
    }
}

// Unknown indexes count as built, so that showTab() does not try to build them.
bool CommunicationPage::isBuilt(int index) const
{
    switch (index) {
    case Send:
        return m_send;
    case Templates:
        return m_templates;
    case Automations:
        return m_automations;
    case Catalog:
        return m_catalog;
    case History:
        return m_history;
    case Channels:
        return m_channels;
    default:
        return true;
    }
}

void CommunicationPage::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // showTab() starts nothing while the page is hidden, so the tab chosen by then gets its start
    // here.
    startTab(m_stack->currentIndex());
}

void CommunicationPage::showTab(int index)
{
    if (!isBuilt(index))
        buildTab(index);
    // Started before it is shown, so that its show starts nothing while the frame is at work.
    if (isVisible())
        startTab(index);
    m_stack->setCurrentIndex(index);
    // Goes by the stack's current index, so it has to follow setCurrentIndex().
    showShownTab();
}

// Tabs not built yet are passed over, and the catalogue has no case because it reads nothing.
void CommunicationPage::startTab(int index)
{
    switch (index) {
    case Send:
        if (m_send)
            m_send->start();
        break;
    case Templates:
        if (m_templates)
            m_templates->start();
        break;
    case Automations:
        if (m_automations)
            m_automations->start();
        break;
    case History:
        if (m_history)
            m_history->start();
        break;
    case Channels:
        if (m_channels)
            m_channels->start();
        break;
    default:
        break;
    }
}

// Null for the catalogue, for an unknown index and for a tab not built yet, so callers must test
// the result.
CommunicationTabArea* CommunicationPage::areaOf(int index) const
{
    switch (index) {
    case Send:
        return m_send ? m_send->area() : nullptr;
    case Templates:
        return m_templates ? m_templates->area() : nullptr;
    case Automations:
        return m_automations ? m_automations->area() : nullptr;
    case History:
        return m_history ? m_history->area() : nullptr;
    case Channels:
        return m_channels ? m_channels->area() : nullptr;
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
        m_frame->showContentLoad(TenantPageFrame::ContentLoad::ShownByContent);
    }
}

} // namespace velmora

#include "moc_communication_page.cpp"
