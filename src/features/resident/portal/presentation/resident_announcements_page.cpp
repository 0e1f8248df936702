/*
 * Shows the portal's announcements as a column of cards. The page starts no load of its own: its
 * load follows the portal's and takes the announcements out of that data. Changes arrive in
 * show(), which refills the column when the load has a new version and then hands the load to the
 * frame.
 */
#include "features/resident/portal/presentation/resident_announcements_page.h"

#include "features/resident/portal/domain/resident_portal_rules.h"
#include "shared/format/date_formats.h"
#include "shared/kit/status_chip.h"
#include "shared/kit/tenant_empty_state.h"
#include "shared/widgets/glass_surface.h"
#include "shared/widgets/material_icon_view.h"
#include "shared/widgets/token_label.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace velmora {

ResidentAnnouncementsPage::ResidentAnnouncementsPage(const Arguments&, const PageContext& context,
                                                     QWidget* parent)
    : QWidget(parent)
    , m_load(
          this, [this] { show(); }, PageLoad<Data>::OnFailure::ShowHeld)
    , m_view(
          this, context,
          {.title = u"Duyurular"_s, .subtitle = u"Yönetimin paylaştığı güncel bilgilendirmeler."_s},
          u"residentAnnouncementCards"_s, 14)
{
    setObjectName(u"residentAnnouncementsPage"_s);
    m_view.frame()->setEmptyState(
        new TenantEmptyState(u"campaign"_s, u"Aktif duyuru yok"_s,
                             u"Yeni bir duyuru yayınlandığında burada göreceksiniz."_s));
    m_view.follow(m_load, [](const ResidentPortal::Data& data) { return data.announcements; });
    // Draws the state the page opens with, without relying on a callback from the load.
    show();
}

// Nothing is read from the arguments, here or in the constructor, so new ones leave the cards as
// they are.
void ResidentAnnouncementsPage::setArguments(const Arguments&)
{
}

void ResidentAnnouncementsPage::show()
{
    // Cards are rebuilt only for a version not yet drawn; a call with the same version keeps the
    // existing widgets and only updates the frame.
    if (m_load.version() != m_shownVersion) {
        m_shownVersion = m_load.version();
        showCards();
    }
    m_view.frame()->showLoad(m_load);
}

void ResidentAnnouncementsPage::showCards()
{
    QVBoxLayout* column = m_view.emptiedColumn();
    for (const AnnouncementModel& announcement : m_load.value())
        column->addWidget(card(announcement));
    // Must come after the cards: it takes the leftover height, so a short list stays at the top
    // instead of spreading out.
    column->addStretch(1);
}

QWidget* ResidentAnnouncementsPage::card(const AnnouncementModel& announcement)
{
    auto* card = new GlassSurface(18, 20, m_view.cards());
    card->setObjectName(u"residentAnnouncementCard"_s);
    // Relies on the surface coming with a vertical layout of its own; the cast does not check
    // this.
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
    // The title takes the spare width, which pushes the chip to the right edge; the chip's top
    // alignment keeps it by the first line when the title wraps.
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
    // Shows the body literally; with automatic format detection, text containing tags could be
    // rendered as markup.
    body->setTextFormat(Qt::PlainText);
    body->setWordWrap(true);
    column->addWidget(body);
    return card;
}

} // namespace velmora

#include "moc_resident_announcements_page.cpp"
