#include "features/tenant/announcements/presentation/announcement_card.h"

#include "features/tenant/announcements/domain/announcement_rules.h"
#include "shared/format/date_formats.h"
#include "shared/kit/status_chip.h"
#include "shared/widgets/material_icon_view.h"
#include "shared/widgets/text_button.h"
#include "shared/widgets/token_label.h"
#include "shared/widgets/wrap_layout.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace velmora {

namespace {

TokenLabel* announcementCardText(const QString& text, TokenLabel::Role role, qreal size,
                                 QFont::Weight weight, const QString& name, QWidget* parent)
{
    auto* label = new TokenLabel(text, role, size, weight, parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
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
    title->setWordWrap(true);
    top->addWidget(title, 1);
    const auto state = announcement_rules::announcementStateLabel(announcement, now);
    auto* chip = new StatusChip(state.label, state.tone, {}, this);
    chip->setObjectName(u"announcementState"_s);
    top->addWidget(chip, 0, Qt::AlignTop);
    column->addLayout(top);

    auto* facts = new QWidget(this);
    auto* factRow = new WrapLayout(12, Qt::AlignLeft, facts);
    factRow->setContentsMargins(0, 0, 0, 0);
    factRow->addWidget(announcementCardText(
        announcement_rules::categoryLabel(announcement.category), TokenLabel::Role::Accent, 12,
        QFont::Bold, u"announcementCategory"_s, facts));
    factRow->addWidget(announcementCardText(announcement.propertyName.value_or(u"Tüm yapılar"_s),
                                            TokenLabel::Role::Muted, 12, QFont::Normal,
                                            u"announcementAudience"_s, facts));
    factRow->addWidget(announcementCardText(
        u"Başlangıç: "_s + formatDay(std::optional<QDateTime>(announcement.publishedAt)),
        TokenLabel::Role::Muted, 12, QFont::Normal, u"announcementStart"_s, facts));
    if (announcement.expiresAt) {
        factRow->addWidget(announcementCardText(u"Bitiş: "_s + formatDay(announcement.expiresAt),
                                                TokenLabel::Role::Muted, 12, QFont::Normal,
                                                u"announcementEnd"_s, facts));
    }
    if (announcement.authorName) {
        factRow->addWidget(announcementCardText(*announcement.authorName, TokenLabel::Role::Muted,
                                                12, QFont::Normal, u"announcementAuthor"_s, facts));
    }
    column->addWidget(facts);

    auto* body = announcementCardText(announcement.body, TokenLabel::Role::Secondary, 14,
                                      QFont::Normal, u"announcementBody"_s, this);
    body->setWordWrap(true);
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
