/*
 * Builds the resident's start page from the overview in the portal's data: greeting, total
 * balance, panels per unit, shortcuts and the latest announcements. The constructor makes the
 * page's load follow the portal, and each change of it runs show(), which redraws the content only
 * for a new version and then updates the frame and the header. The content is thrown away and
 * built anew each time, so pointers into it last only until the next version. Shortcuts and
 * buttons lead to other pages through the page context, which the page keeps a copy of for that
 * purpose.
 */
#include "features/resident/portal/presentation/resident_overview_page.h"

#include "features/resident/portal/domain/resident_portal_rules.h"
#include "features/resident/portal/presentation/resident_balance_card.h"
#include "features/resident/portal/presentation/shortcut_tile.h"
#include "features/resident/workspace/domain/resident_destinations.h"
#include "shared/format/date_formats.h"
#include "shared/kit/balance_text.h"
#include "shared/kit/tenant_empty_state.h"
#include "shared/widgets/app_button.h"
#include "shared/widgets/glass_surface.h"
#include "shared/widgets/material_icon_view.h"
#include "shared/widgets/text_button.h"
#include "shared/widgets/token_label.h"
#include "shared/widgets/wrap_layout.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace velmora {

namespace rules = resident_portal_rules;

namespace {

// The overview may carry more announcements than this; the rest are reached through the panel's
// "Tümü" button.
constexpr int kResidentOverviewAnnouncementRows = 3;

} // namespace

// The header starts with the greeting for an empty overview and no subtitle; showOverview()
// replaces both when it draws a version. Its action only opens the payments page and declares
// nothing itself.
ResidentOverviewPage::ResidentOverviewPage(const Arguments&, const PageContext& context,
                                           QWidget* parent)
    : QWidget(parent)
    , m_context(context)
    , m_load(
          this, [this] { show(); }, PageLoad<Data>::OnFailure::ShowHeld)
    , m_view(this, context,
             {.title = rules::greeting({}),
              .subtitle = {},
              .actionLabel = u"Ödeme bildir"_s,
              .actionIcon = u"file_upload"_s,
              .onAction = [this] { m_context.open(ResidentDestinations::Payments); }},
             u"residentOverviewContent"_s, 16)
{
    setObjectName(u"residentOverviewPage"_s);
    // The frame is given its empty state once, here. Whether it applies follows from
    // Data::isEmpty(), which looks at the units alone: an overview without units but with
    // announcements still counts as empty.
    m_view.frame()->setEmptyState(new TenantEmptyState(
        u"home"_s, u"Bağlı bağımsız bölüm bulunamadı"_s,
        u"Yönetiminiz sizi bir daireye bağladığında bilgileriniz burada görünür."_s));
    // The overview is wrapped in Data so that the load's value has the isEmpty() this page needs.
    m_view.follow(m_load, [](const ResidentPortal::Data& data) { return Data{data.overview}; });
    // Draws the present state without waiting for the load to report a change.
    show();
}

void ResidentOverviewPage::setArguments(const Arguments&)
{
}

void ResidentOverviewPage::show()
{
    // The content is rebuilt only when the version differs from the one last drawn; a change of
    // the loading state alone reaches just the frame and the header.
    if (m_load.version() != m_shownVersion) {
        m_shownVersion = m_load.version();
        showOverview();
    }
    m_view.frame()->showLoad(m_load);
    // "Ödeme bildir" declares for one of the units: none, or none known yet, leaves it off.
    m_view.frame()->header()->setDataShown(m_load.showsData() && !m_load.value().isEmpty());
}

// Sets the header's texts and refills the column for the overview held. Without units the column
// gets nothing but the stretch, as every other part describes or serves a unit.
void ResidentOverviewPage::showOverview()
{
    const ResidentOverviewModel& overview = m_load.value().overview;
    m_view.frame()->header()->setTitle(rules::greeting(overview));
    // While the first load runs nothing is known of the units; once it ended the header speaks of
    // the overview held, the empty one after a failed first load.
    m_view.frame()->header()->setSubtitle(m_load.showsData() ? rules::overviewSubtitle(overview)
                                                             : QString());

    QVBoxLayout* column = m_view.emptiedColumn();
    // The card before went with the emptied column, so the pointer is cleared here. It stays null
    // without units, and balanceCard() never hands out a card that is about to be deleted.
    m_balance = nullptr;
    if (!overview.units.isEmpty()) {
        m_balance = new ResidentBalanceCard(overview.totalBalance, overview.totalOverdue,
                                            rules::balanceTitle(overview.units.size()),
                                            overview.units.first().nextDueAt, m_view.cards());
        column->addWidget(m_balance);
        // A single unit's balance is already the one on the card above, so panels start at two
        // units: one unit gives no panel, three give three.
        if (overview.units.size() >= 2) {
            for (const ResidentUnitModel& unit : overview.units)
                column->addWidget(unitPanel(unit));
        }
        auto* tiles = new QWidget(m_view.cards());
        tiles->setObjectName(u"residentShortcuts"_s);
        auto* wrap = new WrapLayout(14, Qt::AlignLeft | Qt::AlignTop, tiles);
        wrap->setContentsMargins(0, 0, 0, 0);
        // Makes a click handler for one destination. The inner lambda copies the number, because
        // it runs long after this call has returned.
        const auto select = [this](int destination) {
            return [this, destination] { m_context.open(destination); };
        };
        // The tiles wrap onto further rows when the page is narrow. This one has a fixed subtitle,
        // while the other three take theirs from a count in the overview.
        wrap->addWidget(new ShortcutTile(u"receipt"_s, u"Hesap özetim"_s, u"Borç ve ödeme dökümü"_s,
                                         select(ResidentDestinations::Statement), tiles));
        wrap->addWidget(
            new ShortcutTile(u"file_upload"_s, u"Ödeme bildir"_s,
                             rules::paymentShortcutSubtitle(overview.pendingPaymentCount),
                             select(ResidentDestinations::Payments), tiles));
        wrap->addWidget(
            new ShortcutTile(u"campaign"_s, u"Duyurular"_s,
                             rules::announcementShortcutSubtitle(overview.activeAnnouncementCount),
                             select(ResidentDestinations::Announcements), tiles));
        wrap->addWidget(new ShortcutTile(u"support_agent"_s, u"Taleplerim"_s,
                                         rules::requestShortcutSubtitle(overview.openRequestCount),
                                         select(ResidentDestinations::Requests), tiles));
        column->addWidget(tiles);
        if (!overview.latestAnnouncements.isEmpty())
            column->addWidget(announcementsPanel());
    }
    column->addStretch(1);
}

// Puts title and relation in a stretching column and the balance beside it, so a long title wraps
// while the balance keeps its width and stays centred on the two lines.
QWidget* ResidentOverviewPage::unitPanel(const ResidentUnitModel& unit)
{
    auto* panel = new GlassSurface(16, 18, m_view.cards());
    panel->setObjectName(u"residentUnitPanel"_s);
    auto* row = new QHBoxLayout();
    row->setSpacing(12);
    auto* texts = new QVBoxLayout();
    texts->setSpacing(2);
    auto* title =
        new TokenLabel(rules::unitTitle(unit), TokenLabel::Role::Primary, 15, QFont::Bold, panel);
    title->setObjectName(u"residentUnitTitle"_s);
    title->setWordWrap(true);
    texts->addWidget(title);
    auto* relation =
        new TokenLabel(unit.relation, TokenLabel::Role::Muted, 12, QFont::Normal, panel);
    relation->setObjectName(u"residentUnitRelation"_s);
    texts->addWidget(relation);
    row->addLayout(texts, 1);
    auto* balance = new BalanceText(unit.balance, 15, QFont::Bold, panel);
    balance->setObjectName(u"residentUnitBalance"_s);
    row->addWidget(balance, 0, Qt::AlignVCenter);
    static_cast<QVBoxLayout*>(panel->layout())->addLayout(row);
    return panel;
}

// Reads the announcements from the load and not from a parameter; showOverview() calls it only for
// a list that has entries, so the heading does not stand alone.
QWidget* ResidentOverviewPage::announcementsPanel()
{
    auto* panel = new GlassSurface(18, 20, m_view.cards());
    panel->setObjectName(u"residentLatestAnnouncements"_s);
    auto* column = static_cast<QVBoxLayout*>(panel->layout());
    column->setSpacing(12);
    auto* top = new QHBoxLayout();
    top->setSpacing(10);
    top->addWidget(new MaterialIconView(u"campaign"_s, 22, TokenLabel::Role::Accent, panel));
    top->addWidget(
        new TokenLabel(u"Son duyurular"_s, TokenLabel::Role::Primary, 16, QFont::Bold, panel), 1);
    auto* all = new TextButton(u"Tümü"_s, TextButton::Tone::Accent, panel);
    all->setObjectName(u"residentAllAnnouncements"_s);
    connect(all, &TextButton::clicked, this,
            [this] { m_context.open(ResidentDestinations::Announcements); });
    top->addWidget(all);
    column->addLayout(top);
    const auto& latest = m_load.value().overview.latestAnnouncements;
    // Shows the first rows in the order held: five announcements give three rows, two give two.
    // The type is named because size() is a qsizetype and the limit an int, from which std::min
    // could not deduce one type.
    for (qsizetype i = 0; i < std::min<qsizetype>(latest.size(), kResidentOverviewAnnouncementRows);
         ++i) {
        const AnnouncementModel& announcement = latest.at(i);
        auto* row = new QHBoxLayout();
        row->setSpacing(10);
        // A pinned announcement differs only by its icon; it is not moved up here. The icon is
        // aligned to the top so that it stays beside the first line of a title that wraps.
        row->addWidget(
            new MaterialIconView(announcement.isPinned ? u"push_pin"_s : u"notifications"_s, 20,
                                 TokenLabel::Role::Accent, panel),
            0, Qt::AlignTop);
        auto* texts = new QVBoxLayout();
        texts->setSpacing(2);
        auto* title = new TokenLabel(announcement.title, TokenLabel::Role::Primary, 14,
                                     QFont::DemiBold, panel);
        title->setObjectName(u"residentLatestAnnouncementTitle"_s);
        title->setWordWrap(true);
        texts->addWidget(title);
        // formatDay() is given an optional, so the date is wrapped in one explicitly.
        texts->addWidget(
            new TokenLabel(formatDay(std::optional<QDateTime>(announcement.publishedAt)),
                           TokenLabel::Role::Muted, 12, QFont::Normal, panel));
        row->addLayout(texts, 1);
        column->addLayout(row);
    }
    return panel;
}

} // namespace velmora

#include "moc_resident_overview_page.cpp"
