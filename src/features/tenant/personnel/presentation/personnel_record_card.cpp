/*
 * Builds a card whose content is fixed in the constructor: the class has no setters, so a list
 * with new data makes new cards. Title and subtitle are read back from their labels, while the
 * chips and the action are kept as they were passed in.
 */
#include "features/tenant/personnel/presentation/personnel_record_card.h"

#include "shared/kit/status_chip.h"
#include "shared/widgets/material_icon_view.h"
#include "shared/widgets/token_label.h"
#include "shared/widgets/wrap_layout.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace velmora {

PersonnelRecordCard::PersonnelRecordCard(const QString& icon, const QString& title,
                                         const QString& subtitle, const QStringList& chips,
                                         QWidget* action, QWidget* parent)
    : GlassSurface(kPadding, kRadius, parent)
    , m_chips(chips)
    , m_action(action)
{
    setObjectName(u"personnelRecordCard"_s);
    auto* content = new QWidget;
    auto* row = new QHBoxLayout(content);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(14);
    row->addWidget(new MaterialIconView(icon, 26, TokenLabel::Role::Accent, content), 0,
                   Qt::AlignTop);

    auto* column = new QVBoxLayout;
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    m_title = new TokenLabel(title, TokenLabel::Role::Primary, 15, QFont::Black, content);
    m_title->setObjectName(u"personnelRecordTitle"_s);
    // Titles and subtitles come from records, so a name holding characters such as < or & has to
    // appear as typed instead of being read as rich text.
    m_title->setTextFormat(Qt::PlainText);
    m_title->setWordWrap(true);
    column->addWidget(m_title);
    m_subtitle = new TokenLabel(subtitle, TokenLabel::Role::Muted, 13, QFont::Normal, content);
    m_subtitle->setObjectName(u"personnelRecordSubtitle"_s);
    m_subtitle->setTextFormat(Qt::PlainText);
    m_subtitle->setWordWrap(true);
    column->addWidget(m_subtitle);
    auto* chipRow = new QWidget(content);
    chipRow->setObjectName(u"personnelRecordChips"_s);
    auto* wrap = new WrapLayout(6, Qt::AlignLeft, chipRow);
    wrap->setContentsMargins(0, 6, 0, 0);
    for (const QString& chip : chips)
        wrap->addWidget(new StatusChip(chip, StatusTone::neutral, {}, chipRow));
    column->addWidget(chipRow);
    // The text column takes all the spare width, which pushes the action to the far end of the
    // row.
    row->addLayout(column, 1);
    // A null action is allowed and leaves the row without one. Otherwise the button, which may
    // arrive without a parent, becomes the content's child and is destroyed with the card.
    if (m_action) {
        m_action->setParent(content);
        row->addWidget(m_action, 0, Qt::AlignVCenter);
    }
    setContent(content);
    setAccessibleName(title);
    // Subtitle first, then the chips: a subtitle "Gündüz" with chips "A" and "B" reads "Gündüz. A,
    // B".
    setAccessibleDescription(QStringList{subtitle, chips.join(u", "_s)}.join(u". "_s));
}

QString PersonnelRecordCard::title() const
{
    return m_title->text();
}

QString PersonnelRecordCard::subtitle() const
{
    return m_subtitle->text();
}

} // namespace velmora

#include "moc_personnel_record_card.cpp"
