/*
 * Lays out the portal choice as a centred, scrollable column of logo, texts, cards and host
 * caption. A chosen card goes straight to the LoginPortalController, and the page keeps no
 * selection of its own. Resize events of the card container reach arrangeCards() through the event
 * filter, which moves the cards between a row and a column.
 */
#include "features/auth/presentation/portal_gate_page.h"

#include "features/auth/domain/login_portal_controller.h"
#include "features/auth/presentation/portal_card.h"
#include "features/auth/presentation/service_host_caption.h"
#include "shared/widgets/brand_logo.h"
#include "shared/widgets/centered_scroll_page.h"
#include "shared/widgets/token_label.h"

#include <QEvent>
#include <QGridLayout>
#include <QTimer>
#include <QVBoxLayout>

namespace velmora {

using namespace Qt::StringLiterals;

PortalGatePage::PortalGatePage(LoginPortalController& portal, const QUrl& serviceAddress,
                               QWidget* parent)
    : QWidget(parent)
    , m_cards(new QWidget)
    , m_grid(new QGridLayout(m_cards))
{
    setObjectName(u"portalGatePage"_s);
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(new BrandLogo(BrandLogoKind::Wordmark, 86, {}, content), 0, Qt::AlignHCenter);
    column->addSpacing(26);
    auto* title = new TokenLabel(u"Hangi panele gireceksiniz?"_s, TokenLabel::Role::Primary, 30,
                                 QFont::Black, content);
    title->setObjectName(u"gateTitle"_s);
    title->setAlignment(Qt::AlignCenter);
    title->setWordWrap(true);
    column->addWidget(title);
    column->addSpacing(8);
    auto* subtitle = new TokenLabel(u"Sakinler ve yönetim ayrı panellerden giriş yapar."_s,
                                    TokenLabel::Role::Muted, 15, QFont::Normal, content);
    subtitle->setAlignment(Qt::AlignCenter);
    subtitle->setWordWrap(true);
    column->addWidget(subtitle);
    column->addSpacing(30);

    m_grid->setContentsMargins(0, 0, 0, 0);
    for (const auto choice : {LoginPortal::Management, LoginPortal::Resident}) {
        auto* card = new PortalCard(choice, m_cards);
        // The lambda holds the controller by reference, so the controller has to outlive this
        // page.
        connect(card, &PortalCard::chosen, this, [&portal, choice] { portal.select(choice); });
        m_cardList.append(card);
    }
    // The container is watched and not the page, because what counts is the width left for the
    // cards after the padding and the maximum width.
    m_cards->installEventFilter(this);
    column->addWidget(m_cards);
    column->addSpacing(12);
    column->addWidget(makeServiceHostCaption(serviceAddress, content));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new CenteredScrollPage(content, kMaxWidth, kPadding, this));
    // Places the cards in the grid for an assumed page width of 1280 before any resize event has
    // come; the first real one corrects the arrangement.
    arrangeCards(CenteredScrollPage::contentWidth(1280, kMaxWidth, kPadding));
    // Runs once control is back in the event loop, when the page can already be in its window.
    // With the page as context the call is dropped if the page is destroyed first. The first card
    // is the management one.
    QTimer::singleShot(0, this, [this] {
        if (!m_cardList.isEmpty())
            m_cardList.constFirst()->setFocus(Qt::OtherFocusReason);
    });
}

bool PortalGatePage::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_cards && event->type() == QEvent::Resize)
        arrangeCards(m_cards->width());
    return QWidget::eventFilter(watched, event);
}

void PortalGatePage::arrangeCards(int width)
{
    const bool sideBySide = width >= kSideBySideWidth;
    // m_sideBySide starts as false, so without m_arranged a first call with a narrow width would
    // look like no change and leave the grid empty. Later calls do work only when the width
    // crosses the limit, as from 720 to 719.
    if (m_arranged && sideBySide == m_sideBySide)
        return;
    m_arranged = true;
    m_sideBySide = sideBySide;
    // This takes the cards out of the layout only; they remain children of m_cards and go back in
    // list order.
    for (auto* card : std::as_const(m_cardList))
        m_grid->removeWidget(card);
    for (int i = 0; i < m_cardList.size(); ++i) {
        if (sideBySide)
            m_grid->addWidget(m_cardList[i], 0, i);
        else
            m_grid->addWidget(m_cardList[i], i, 0);
    }
    // Side by side: equal widths, 18 apart. Stacked: each card followed by a gap of 16. The cards
    // keep that room around their panels themselves (see PortalCard).
    m_grid->setHorizontalSpacing(0);
    m_grid->setVerticalSpacing(0);
    m_grid->setColumnStretch(0, 1);
    // When stacked, the second column is empty, and a stretch left over from the row would still
    // give it a share of the width.
    m_grid->setColumnStretch(1, sideBySide ? 1 : 0);
    m_grid->setContentsMargins(0, 0, 0, 0);
}

} // namespace velmora

#include "moc_portal_gate_page.cpp"
