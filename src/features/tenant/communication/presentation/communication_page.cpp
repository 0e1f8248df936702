#include "features/tenant/communication/presentation/communication_page.h"

#include "features/tenant/communication/data/communication_repository.h"
#include "features/tenant/communication/presentation/automations_tab.h"
#include "features/tenant/communication/presentation/channel_settings_tab.h"
#include "features/tenant/communication/presentation/history_tab.h"
#include "features/tenant/communication/presentation/notification_catalog_page.h"
#include "features/tenant/communication/presentation/send_message_tab.h"
#include "features/tenant/communication/presentation/templates_tab.h"
#include "shared/kit/tenant_tab_bar.h"
#include "shared/widgets/token_label.h"
#include "shared/workspace/frame_divider.h"

#include <QFrame>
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
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(4, 4, 4, 0);
    column->setSpacing(6);
    auto* title = new TokenLabel(u"İletişim & Otomasyon Merkezi"_s, TokenLabel::Role::Primary, 24,
                                 QFont::Bold);
    title->setObjectName(u"communicationTitle"_s);
    column->addWidget(title);
    auto* subtitle = new TokenLabel(
        u"Uygulama bildirimi, e-posta, WhatsApp ve SMS ile doğru kişilere güvenle ulaşın."_s,
        TokenLabel::Role::Muted, 14, QFont::Normal);
    subtitle->setWordWrap(true);
    column->addWidget(subtitle);
    m_tabs = new TenantTabBar({u"Mesaj Gönder"_s, u"Şablonlar"_s, u"Otomatik Mesajlar"_s,
                               u"Bildirim Sistemi"_s, u"Gönderim Geçmişi"_s, u"Kanal Ayarları"_s},
                              {u"send"_s, u"bookmark_border"_s, u"auto_mode"_s,
                               u"notifications_active"_s, u"history"_s, u"settings"_s});
    column->addWidget(m_tabs);
    auto* divider = new FrameDivider();
    divider->setObjectName(u"communicationDivider"_s);
    column->addWidget(divider);
    m_stack = new QStackedWidget();
    column->addWidget(m_stack, 1);
    connect(m_tabs, &TenantTabBar::currentChanged, m_stack, &QStackedWidget::setCurrentIndex);
    // Picking the send tab again reads what it failed to read.
    connect(m_tabs, &TenantTabBar::tabClicked, this, [this](int index) {
        if (index == Send && m_send)
            m_send->retryLoad();
    });
    buildTabs();
}

void CommunicationPage::setArguments(const Arguments& arguments)
{
    if (arguments == m_arguments)
        return;
    m_arguments = arguments;
    buildTabs();
}

void CommunicationPage::setClock(Clock clock)
{
    m_clock = std::move(clock);
    buildTabs();
}

QWidget* CommunicationPage::currentTab() const
{
    return m_stack->currentWidget();
}

void CommunicationPage::buildTabs()
{
    const int shown = qMax(0, m_tabs->currentIndex());
    while (QWidget* old = m_stack->widget(0)) {
        m_stack->removeWidget(old);
        delete old;
    }
    const CommunicationRepository repository(m_arguments.client, m_arguments.company, m_clock);
    m_send = new SendMessageTab(repository, m_context);
    m_catalog = new NotificationCatalogPage([this] {
        m_send->selectAppNotification();
        m_tabs->setCurrentIndex(Send);
        m_stack->setCurrentIndex(Send);
    });
    // Each tab reads its data when it is first shown.
    m_templates = new TemplatesTab(repository);
    m_automations = new AutomationsTab(repository);
    m_history = new HistoryTab(repository);
    m_channels = new ChannelSettingsTab(repository);
    m_stack->addWidget(m_send);
    m_stack->addWidget(m_templates);
    m_stack->addWidget(m_automations);
    m_stack->addWidget(m_catalog);
    m_stack->addWidget(m_history);
    m_stack->addWidget(m_channels);
    m_stack->setCurrentIndex(shown);
}

} // namespace velmora

#include "moc_communication_page.cpp"
