#include "features/resident/portal/presentation/resident_announcements_page.h"

#include "features/resident/portal/domain/resident_portal_rules.h"
#include "features/resident/portal/presentation/resident_layouts.h"
#include "features/resident/workspace/domain/portal_load_follower.h"
#include "features/resident/workspace/domain/resident_portal.h"
#include "shared/format/date_formats.h"
#include "shared/kit/status_chip.h"
#include "shared/kit/tenant_empty_state.h"
#include "shared/kit/tenant_page_frame.h"
#include "shared/widgets/glass_surface.h"
#include "shared/widgets/material_icon_view.h"
#include "shared/widgets/token_label.h"

#include <QHBoxLayout>
#include <QShortcut>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace velmora {

ResidentAnnouncementsPage::ResidentAnnouncementsPage(const Arguments&, const PageContext& context,
                                                     QWidget* parent)
    : QWidget(parent)
    , m_portal(context.find<ResidentPortal>().get())
    , m_load(this, [this] { show(); })
{
    setObjectName(u"residentAnnouncementsPage"_s);
    m_frame = new TenantPageFrame({.title = u"Duyurular"_s,
                                   .subtitle = u"Yönetimin paylaştığı güncel bilgilendirmeler."_s,
                                   .onRefresh = [this] { reloadPortal(); },
                                   .refreshWhileLoading = true},
                                  this);
    m_frame->setEmptyState(
        new TenantEmptyState(u"campaign"_s, u"Aktif duyuru yok"_s,
                             u"Yeni bir duyuru yayınlandığında burada göreceksiniz."_s));
    m_cards = new QWidget();
    m_cards->setObjectName(u"residentAnnouncementCards"_s);
    auto* column = new QVBoxLayout(m_cards);
    column->setContentsMargins(0, 0, 0, 24);
    column->setSpacing(14);
    m_frame->setContent(m_cards);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_frame);
    auto* shortcut = new QShortcut(QKeySequence::Refresh, this);
    shortcut->setContext(Qt::WidgetWithChildrenShortcut);
    connect(shortcut, &QShortcut::activated, this, &ResidentAnnouncementsPage::reloadPortal);
    if (m_portal)
        followPortalLoad(m_load, this, *m_portal,
                         [](const ResidentPortal::Data& data) { return data.announcements; });
    show();
}

void ResidentAnnouncementsPage::setArguments(const Arguments&)
{
}

void ResidentAnnouncementsPage::reloadPortal()
{
    if (m_portal)
        m_portal->reload();
}

void ResidentAnnouncementsPage::show()
{
    if (m_load.version() != m_shownVersion) {
        m_shownVersion = m_load.version();
        showCards();
    }
    m_frame->showLoad(m_load);
}

void ResidentAnnouncementsPage::showCards()
{
    auto* column = static_cast<QVBoxLayout*>(m_cards->layout());
    clearResidentLayout(column);
    for (const AnnouncementModel& announcement : m_load.value())
        column->addWidget(card(announcement));
    column->addStretch(1);
}

QWidget* ResidentAnnouncementsPage::card(const AnnouncementModel& announcement)
{
    auto* card = new GlassSurface(18, 20, m_cards);
    card->setObjectName(u"residentAnnouncementCard"_s);
    auto* column = static_cast<QVBoxLayout*>(card->layout());
    column->setSpacing(8);
    auto* top = new QHBoxLayout();
    top->setSpacing(10);
    if (announcement.isPinned) {
        auto* pin = new MaterialIconView(u"push_pin"_s, 20, TokenLabel::Role::Accent, card);
        pin->setObjectName(u"residentAnnouncementPin"_s);
        top->addWidget(pin);
    }
    auto* title =
        new TokenLabel(announcement.title, TokenLabel::Role::Primary, 16, QFont::Bold, card);
    title->setObjectName(u"residentAnnouncementTitle"_s);
    title->setWordWrap(true);
    top->addWidget(title, 1);
    auto* chip = new StatusChip(
        resident_portal_rules::announcementCategoryLabel(announcement.category),
        resident_portal_rules::announcementCategoryTone(announcement.category), {}, card);
    chip->setObjectName(u"residentAnnouncementCategory"_s);
    top->addWidget(chip, 0, Qt::AlignTop);
    column->addLayout(top);
    column->addWidget(
        new TokenLabel(formatDayTime(std::optional<QDateTime>(announcement.publishedAt)),
                       TokenLabel::Role::Muted, 12, QFont::Normal, card));
    auto* body =
        new TokenLabel(announcement.body, TokenLabel::Role::Secondary, 14, QFont::Normal, card);
    body->setObjectName(u"residentAnnouncementBody"_s);
    body->setTextFormat(Qt::PlainText);
    body->setWordWrap(true);
    column->addWidget(body);
    return card;
}

} // namespace velmora

#include "moc_resident_announcements_page.cpp"
