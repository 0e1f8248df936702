/*
 * Lays out one record as a badge, a text column and an optional widget of controls handed in by
 * the caller, all inside one grid. The constructor builds the wide arrangement; each resize then
 * passes the inner width to placeTrailing(), which moves the controls between the right-hand cell
 * and a row of their own. m_beside records which arrangement the grid holds, so the two have to
 * change together.
 */
#include "features/tenant/office_expenses/presentation/office_record_tile.h"

#include "shared/kit/status_chip.h"
#include "shared/widgets/accent_icon_tile.h"
#include "shared/widgets/token_label.h"
#include "shared/widgets/wrap_layout.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QResizeEvent>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace velmora {

namespace {

// Goes to the base constructor as the padding and is subtracted again in resizeEvent(), so both
// have to use this one value.
constexpr int kOfficeTilePadding = 16;

} // namespace

OfficeRecordTile::OfficeRecordTile(const QString& icon, const QString& title,
                                   const QString& subtitle, const QStringList& details,
                                   QWidget* trailing, QWidget* parent)
    : GlassSurface(kOfficeTilePadding, 20, parent)
    , m_trailing(trailing)
{
    setObjectName(u"officeRecordTile"_s);
    auto* content = new QWidget;
    m_grid = new QGridLayout(content);
    m_grid->setContentsMargins(0, 0, 0, 0);
    m_grid->setHorizontalSpacing(14);
    m_grid->setVerticalSpacing(10);

    m_text = new QWidget(content);
    auto* row = new QHBoxLayout(m_text);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(14);
    auto* badge = new AccentIconTile(icon, {44, 14, 22, false}, m_text);
    row->addWidget(badge, 0, Qt::AlignTop);
    auto* column = new QVBoxLayout;
    column->setSpacing(4);
    m_title = new TokenLabel(title, TokenLabel::Role::Primary, 15, QFont::Bold, m_text);
    m_title->setObjectName(u"officeTileTitle"_s);
    // Plain text keeps a title that contains markup from being rendered as rich text; the subtitle
    // is treated the same.
    m_title->setTextFormat(Qt::PlainText);
    m_title->setWordWrap(true);
    column->addWidget(m_title);
    auto* sub = new TokenLabel(subtitle, TokenLabel::Role::Muted, 13, QFont::Normal, m_text);
    sub->setObjectName(u"officeTileSubtitle"_s);
    sub->setTextFormat(Qt::PlainText);
    sub->setWordWrap(true);
    column->addWidget(sub);
    if (!details.isEmpty()) {
        auto* chips = new QWidget(m_text);
        chips->setObjectName(u"officeTileDetails"_s);
        auto* wrap = new WrapLayout(6, Qt::AlignLeft, chips);
        wrap->setContentsMargins(0, 4, 0, 0);
        for (const QString& detail : details)
            wrap->addWidget(new StatusChip(detail, StatusTone::neutral, {}, chips));
        column->addWidget(chips);
    }
    row->addLayout(column, 1);
    m_grid->addWidget(m_text, 0, 0);
    if (m_trailing) {
        m_trailing->setParent(content);
        m_grid->addWidget(m_trailing, 0, 1, Qt::AlignRight | Qt::AlignVCenter);
    }
    m_grid->setColumnStretch(0, 1);
    setContent(content);
    setAccessibleName(title);
    setAccessibleDescription(QStringList{subtitle, details.join(u", "_s)}.join(u". "_s));
}

QString OfficeRecordTile::title() const
{
    return m_title->text();
}

void OfficeRecordTile::resizeEvent(QResizeEvent* event)
{
    GlassSurface::resizeEvent(event);
    // The threshold applies to the width inside the padding: a tile 652 wide leaves 620 and keeps
    // the controls beside the text, one 651 wide leaves 619 and moves them below.
    placeTrailing(event->size().width() - 2 * kOfficeTilePadding);
}

void OfficeRecordTile::placeTrailing(int width)
{
    const bool beside = width >= kSideBySideWidth;
    // Returns while the arrangement stays the same, so the grid changes only when the width
    // crosses the threshold. This holds from the first resize, because the constructor's cell
    // matches m_beside's initial true.
    if (!m_trailing || beside == m_beside)
        return;
    m_beside = beside;
    m_grid->removeWidget(m_trailing);
    if (beside)
        m_grid->addWidget(m_trailing, 0, 1, Qt::AlignRight | Qt::AlignVCenter);
    else
        m_grid->addWidget(m_trailing, 1, 0, 1, 2, Qt::AlignRight);
}

} // namespace velmora

#include "moc_office_record_tile.cpp"
