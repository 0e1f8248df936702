/*
 * Lays out one announcement as a card: a heading row, a row of facts, the body and a row of
 * actions. The constructor builds it all from the announcement and `now`, and nothing here updates
 * it afterwards, so changed data needs a new card. The buttons do not alter the announcement; they
 * emit a signal with the card's own copy and leave the work to whoever is connected.
 */
#include "features/tenant/announcements/presentation/announcement_card.h"

#include "features/tenant/announcements/domain/announcement_rules.h"
#include "shared/format/date_formats.h"
#include "shared/kit/status_chip.h"
#include "shared/widgets/elided_label_spec.h"
#include "shared/widgets/material_icon_view.h"
#include "shared/widgets/text_button.h"
#include "shared/widgets/token_label.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace velmora {

namespace {

// The body's lines on a card; the whole text is the label's, read by screen readers, shown as
// its tool tip and in the edit dialog.
constexpr int kAnnouncementBodyLines = 3;

} // namespace

AnnouncementCard::AnnouncementCard(const AnnouncementModel& announcement, const QDateTime& now,
                                   QWidget* parent)
    : GlassSurface(18, 20, parent)
    , m_announcement(announcement)
{
    setObjectName(u"announcementCard-"_s + announcement.id);
    // Relies on GlassSurface having installed a QVBoxLayout by now. The static_cast checks
    // nothing, so a different or missing layout there would break every use of `column`.
    auto* column = static_cast<QVBoxLayout*>(layout());
    column->setSpacing(10);

    auto* top = new QHBoxLayout();
    top->setSpacing(10);
    // The pin is created only when needed, so an unpinned title starts at the row's left edge.
    if (announcement.isPinned) {
        auto* pin = new MaterialIconView(u"push_pin"_s, 20, TokenLabel::Role::Accent, this);
        pin->setObjectName(u"announcementPin"_s);
        pin->setAccessibleName(u"En üstte sabitlendi"_s);
        top->addWidget(pin, 0, Qt::AlignTop);
    }
    // The card's texts are cut with an ellipsis where they do not fit: every card of the list is
    // as high as the others whatever its announcement says, so that the list measures one card
    // for all.
    top->addWidget(makeElidedLabel(announcement.title,
                                   {.role = TokenLabel::Role::Primary,
                                    .size = 16,
                                    .weight = QFont::Bold,
                                    .name = u"announcementTitle"_s},
                                   this),
                   1);
    // Judged once against `now`: a card built as "Planlandı" keeps that label when the start
    // passes while it is on screen.
    const auto state = announcement_rules::announcementStateLabel(announcement, now);
    auto* chip = new StatusChip(state.label, state.tone, {}, this);
    chip->setObjectName(u"announcementState"_s);
    top->addWidget(chip, 0, Qt::AlignTop);
    column->addLayout(top);

    // One line of facts, each as wide as its text, cut by a share of what is missing where the
    // line is full.
    auto* facts = new QHBoxLayout();
    facts->setSpacing(12);
    // The texts are gathered with their specs first, so the optional facts can be appended and all
    // of them get the same treatment in the loop below. An announcement without a property name is
    // shown as meant for all buildings.
    QList<std::pair<QString, ElidedLabelSpec>> factSpecs{
        {announcement_rules::categoryLabel(announcement.category),
         {.role = TokenLabel::Role::Accent,
          .size = 12,
          .weight = QFont::Bold,
          .name = u"announcementCategory"_s}},
        {announcement.propertyName.value_or(u"Tüm yapılar"_s),
         {.role = TokenLabel::Role::Muted, .size = 12, .name = u"announcementAudience"_s}},
        {u"Başlangıç: "_s + formatDay(std::optional<QDateTime>(announcement.publishedAt)),
         {.role = TokenLabel::Role::Muted, .size = 12, .name = u"announcementStart"_s}},
    };
    // Without an expiry the fact is left out rather than shown empty; the author below is handled
    // the same way.
    if (announcement.expiresAt) {
        factSpecs.append(
            {u"Bitiş: "_s + formatDay(announcement.expiresAt),
             {.role = TokenLabel::Role::Muted, .size = 12, .name = u"announcementEnd"_s}});
    }
    if (announcement.authorName) {
        factSpecs.append(
            {*announcement.authorName,
             {.role = TokenLabel::Role::Muted, .size = 12, .name = u"announcementAuthor"_s}});
    }
    for (const auto& [text, spec] : factSpecs) {
        ElidedLabel* fact = makeElidedLabel(text, spec, this);
        // Preferred lets a fact become narrower than its text when the row is full, while Fixed
        // holds its height at the size hint.
        fact->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        facts->addWidget(fact);
    }
    // Takes the spare width, so that short facts stay together on the left instead of spreading
    // out.
    facts->addStretch(1);
    column->addLayout(facts);

    // Room for all the lines is reserved even under a short body, which keeps the cards equally
    // high; the tip makes up for the text that is cut.
    column->addWidget(makeElidedLabel(announcement.body,
                                      {.role = TokenLabel::Role::Secondary,
                                       .size = 14,
                                       .name = u"announcementBody"_s,
                                       .lines = kAnnouncementBodyLines,
                                       .reserveLines = true,
                                       .wholeTextTip = true},
                                      this));

    auto* actions = new QHBoxLayout();
    actions->setSpacing(4);
    // An archived announcement offers no editing, only its return. The row is there in either
    // case, since the button on the right is always made.
    if (!announcement.isArchived) {
        auto* edit = new TextButton(u"Düzenle"_s, TextButton::Tone::Accent, this);
        edit->setObjectName(u"editAnnouncement"_s);
        edit->setIconName(u"edit"_s);
        // Sends the member and not the constructor's `announcement`, a reference that may be gone
        // by the time of the click.
        connect(edit, &TextButton::clicked, this, [this] { emit editRequested(m_announcement); });
        actions->addWidget(edit);
    }
    actions->addStretch(1);
    const bool archived = announcement.isArchived;
    // The button shows an icon without text, so these words serve as both its tool tip and its
    // accessible name; a screen reader would otherwise have no label to read.
    const QString tip = archived ? u"Geri yükle"_s : u"Arşive kaldır"_s;
    auto* move = new TextButton(
        QString(), archived ? TextButton::Tone::Accent : TextButton::Tone::Danger, this);
    move->setObjectName(archived ? u"restoreAnnouncement"_s : u"archiveAnnouncement"_s);
    move->setIconName(archived ? u"restore"_s : u"archive"_s);
    move->setToolTip(tip);
    move->setAccessibleName(tip);
    // One button covers both directions. The click tests the same flag that chose the icon, the
    // tone and the name above, so what is emitted matches what the button shows as long as
    // `m_announcement` stays as it was built.
    connect(move, &TextButton::clicked, this, [this] {
        if (m_announcement.isArchived)
            emit restoreRequested(m_announcement);
        else
            emit archiveRequested(m_announcement);
    });
    actions->addWidget(move);
    column->addLayout(actions);
}

} // namespace velmora

#include "moc_announcement_card.cpp"
