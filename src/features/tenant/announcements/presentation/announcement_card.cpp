#include "features/tenant/announcements/presentation/announcement_card.h"

#include "features/tenant/announcements/domain/announcement_rules.h"
#include "shared/format/date_formats.h"
#include "shared/kit/status_chip.h"
#include "shared/widgets/elided_label.h"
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

// A line of the card, cut with an ellipsis where it does not fit: every card of the list is as
// high as the others whatever its announcement says, so that the list measures one card for all.
ElidedLabel* announcementCardText(const QString& text, TokenLabel::Role role, qreal size,
                                  QFont::Weight weight, const QString& name, QWidget* parent)
{
    auto* label = new ElidedLabel(text, role, size, weight, parent);
    label->setObjectName(name);
    return label;
}

// A fact of the row under the title: as wide as its text, narrower (cut) when the row is full.
ElidedLabel* announcementCardFact(const QString& text, TokenLabel::Role role, QFont::Weight weight,
                                  const QString& name, QWidget* parent)
{
    ElidedLabel* label = announcementCardText(text, role, 12, weight, name, parent);
    label->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    return label;
}

} // namespace

AnnouncementCard::AnnouncementCard(const AnnouncementModel& announcement, const QDateTime& now,
                                   QWidget* parent)
    : GlassSurface(18, 20, parent)
    , m_announcement(announcement)
{
    setObjectName(u"announcementCard-"_s + announcement.id);
    auto* column = static_cast<QVBoxLayout*>(layout());
    column->setSpacing(10);

    auto* top = new QHBoxLayout();
    top->setSpacing(10);
    if (announcement.isPinned) {
        auto* pin = new MaterialIconView(u"push_pin"_s, 20, TokenLabel::Role::Accent, this);
        pin->setObjectName(u"announcementPin"_s);
        pin->setAccessibleName(u"En üstte sabitlendi"_s);
        top->addWidget(pin, 0, Qt::AlignTop);
    }
    auto* title = announcementCardText(announcement.title, TokenLabel::Role::Primary, 16,
                                       QFont::Bold, u"announcementTitle"_s, this);
    top->addWidget(title, 1);
    const auto state = announcement_rules::announcementStateLabel(announcement, now);
    auto* chip = new StatusChip(state.label, state.tone, {}, this);
    chip->setObjectName(u"announcementState"_s);
    top->addWidget(chip, 0, Qt::AlignTop);
    column->addLayout(top);

    // One line of facts, each cut by a share of what is missing where the line is full.
    auto* facts = new QHBoxLayout();
    facts->setSpacing(12);
    facts->addWidget(announcementCardFact(announcement_rules::categoryLabel(announcement.category),
                                          TokenLabel::Role::Accent, QFont::Bold,
                                          u"announcementCategory"_s, this));
    facts->addWidget(announcementCardFact(announcement.propertyName.value_or(u"Tüm yapılar"_s),
                                          TokenLabel::Role::Muted, QFont::Normal,
                                          u"announcementAudience"_s, this));
    facts->addWidget(announcementCardFact(
        u"Başlangıç: "_s + formatDay(std::optional<QDateTime>(announcement.publishedAt)),
        TokenLabel::Role::Muted, QFont::Normal, u"announcementStart"_s, this));
    if (announcement.expiresAt) {
        facts->addWidget(announcementCardFact(u"Bitiş: "_s + formatDay(announcement.expiresAt),
                                              TokenLabel::Role::Muted, QFont::Normal,
                                              u"announcementEnd"_s, this));
    }
    if (announcement.authorName) {
        facts->addWidget(announcementCardFact(*announcement.authorName, TokenLabel::Role::Muted,
                                              QFont::Normal, u"announcementAuthor"_s, this));
    }
    facts->addStretch(1);
    column->addLayout(facts);

    auto* body = announcementCardText(announcement.body, TokenLabel::Role::Secondary, 14,
                                      QFont::Normal, u"announcementBody"_s, this);
    body->setReservedLines(kAnnouncementBodyLines);
    body->setToolTip(announcement.body);
    column->addWidget(body);

    auto* actions = new QHBoxLayout();
    actions->setSpacing(4);
    if (!announcement.isArchived) {
        auto* edit = new TextButton(u"Düzenle"_s, TextButton::Tone::Accent, this);
        edit->setObjectName(u"editAnnouncement"_s);
        edit->setIconName(u"edit"_s);
        connect(edit, &TextButton::clicked, this, [this] { emit editRequested(m_announcement); });
        actions->addWidget(edit);
    }
    actions->addStretch(1);
    const bool archived = announcement.isArchived;
    const QString tip = archived ? u"Geri yükle"_s : u"Arşive kaldır"_s;
    auto* move = new TextButton(
        QString(), archived ? TextButton::Tone::Accent : TextButton::Tone::Danger, this);
    move->setObjectName(archived ? u"restoreAnnouncement"_s : u"archiveAnnouncement"_s);
    move->setIconName(archived ? u"restore"_s : u"archive"_s);
    move->setToolTip(tip);
    move->setAccessibleName(tip);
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
