/*
 * Builds the rows the overview page puts into its sections. A to-do row is a button that supplies
 * its own size, painting and Enter handling, while debtor and announcement rows are plain widgets
 * assembled from labels, without click handling. Rows take their content once, at construction, so
 * new data means new rows. Their object names carry a destination or a record's id, by which a row
 * can be found.
 */
#include "features/tenant/overview/presentation/overview_rows.h"

#include "shared/format/date_formats.h"
#include "shared/kit/balance_text.h"
#include "shared/theme/velmora_tokens.h"
#include "shared/widgets/accent_icon_tile.h"
#include "shared/widgets/enter_activation.h"
#include "shared/widgets/material_icon.h"
#include "shared/widgets/material_icon_view.h"
#include "shared/widgets/shown_ground.h"
#include "shared/widgets/token_label.h"
#include "shared/widgets/token_label_spec.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace velmora {

namespace {

// Shared by all three kinds of row, so that their contents start at the same left edge; the to-do
// row also uses it above and below.
constexpr int kRowPadding = 10;
constexpr int kOverviewRowsIconSize = 22;
constexpr int kOverviewRowsGap = 12;
constexpr int kDebtorBadgeSide = 40;

} // namespace

OverviewTodoRow::OverviewTodoRow(const OverviewTodo& todo, QWidget* parent)
    : QAbstractButton(parent)
    , m_todo(todo)
{
    setObjectName(u"todo-"_s + QString::number(todo.destination));
    setText(todo.title);
    setAccessibleName(todo.title);
    setAccessibleDescription(todo.hint);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    // Requests a repaint when the pointer enters or leaves, which the underMouse() check in
    // paintEvent() relies on.
    setAttribute(Qt::WA_Hover);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

QSize OverviewTodoRow::sizeHint() const
{
    const QFontMetrics metrics(font());
    // Padding above and below, two lines of text and 4 more pixels: a line height of 17 gives 20 +
    // 34 + 4 = 58. The vertical policy is Fixed, so a layout keeps to this height, while the width
    // may grow beyond 320.
    return {320, 2 * kRowPadding + 2 * metrics.height() + 4};
}

void OverviewTodoRow::paintEvent(QPaintEvent*)
{
    const auto& tokens = velmoraTokens(this);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Painted first, so that icons and text lie on top. Hover gives the tint alone; focus adds the
    // accent outline.
    if (underMouse() || hasFocus()) {
        painter.setPen(hasFocus() ? QPen(tokens.accent, 1.5) : Qt::NoPen);
        painter.setBrush(tokens.accentFaint);
        // The 1 pixel inset leaves room for the outer half of the 1.5 pixel pen, which would
        // otherwise be clipped at the widget's edge.
        painter.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 12, 12);
    }
    const QRectF area =
        QRectF(rect()).adjusted(kRowPadding, kRowPadding, -kRowPadding, -kRowPadding);
    paintMaterialIcon(painter,
                      QRectF(area.left(), area.center().y() - kOverviewRowsIconSize / 2.0,
                             kOverviewRowsIconSize, kOverviewRowsIconSize),
                      m_todo.icon, tokens.accent, kOverviewRowsIconSize);
    const QRectF chevron(area.right() - kOverviewRowsIconSize,
                         area.center().y() - kOverviewRowsIconSize / 2.0, kOverviewRowsIconSize,
                         kOverviewRowsIconSize);
    paintMaterialIcon(painter, chevron, u"chevron_right"_s, tokens.textMuted,
                      kOverviewRowsIconSize);

    // Each side gives up an icon and a gap, 22 + 12 = 34 pixels. A row 320 wide has 300 inside the
    // padding and 232 left for text.
    QRectF texts = area.adjusted(kOverviewRowsIconSize + kOverviewRowsGap, 0,
                                 -(kOverviewRowsIconSize + kOverviewRowsGap), 0);
    QFont title = font();
    title.setWeight(QFont::Bold);
    QFont hint = font();
    // pixelSize() is -1 for a font set in points, and the lower bound then yields 11; a 13 pixel
    // font gives 12.
    hint.setPixelSize(qMax(11, font().pixelSize() - 1));
    const QFontMetricsF titleMetrics(title);
    const QFontMetricsF hintMetrics(hint);
    const qreal block = titleMetrics.height() + 2 + hintMetrics.height();
    // Both lines are centred as one block: heights of 18 and 15 make 18 + 2 + 15 = 35, so the
    // title starts 17.5 above the middle.
    const qreal top = texts.center().y() - block / 2;
    painter.setFont(title);
    painter.setPen(tokens.textPrimary);
    painter.drawText(QRectF(texts.left(), top, texts.width(), titleMetrics.height()),
                     Qt::AlignLeft | Qt::AlignVCenter,
                     titleMetrics.elidedText(m_todo.title, Qt::ElideRight, texts.width()));
    painter.setFont(hint);
    painter.setPen(readableOn(tokens.textMuted, this));
    painter.drawText(
        QRectF(texts.left(), top + titleMetrics.height() + 2, texts.width(), hintMetrics.height()),
        Qt::AlignLeft | Qt::AlignVCenter,
        hintMetrics.elidedText(m_todo.hint, Qt::ElideRight, texts.width()));
}

void OverviewTodoRow::keyPressEvent(QKeyEvent* event)
{
    // Enter is tried first, and once handled the key must not reach the base class too. Other keys
    // go on to QAbstractButton, which handles Space.
    if (clickOnEnter(*this, *event))
        return;
    QAbstractButton::keyPressEvent(event);
}

QWidget* debtorRow(const UnitBalanceModel& unit, QWidget* parent)
{
    auto* row = new QWidget(parent);
    row->setObjectName(u"debtor-"_s + unit.unitId);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(kRowPadding, 6, kRowPadding, 6);
    layout->setSpacing(kOverviewRowsGap);
    // The unit's number on a round badge in the accent tint.
    layout->addWidget(AccentIconTile::avatar(unit.unitNumber, kDebtorBadgeSide, row, 12));

    auto* middle = new QVBoxLayout();
    middle->setSpacing(2);
    middle->addWidget(makeTokenLabel(unit.propertyName + u" · " + unit.blockName,
                                     {.role = TokenLabel::Role::Primary,
                                      .size = 14,
                                      .weight = QFont::Bold,
                                      .name = u"debtorPlace"_s},
                                     row));
    // Occupants come first, then owners, then the note for a vacant unit. Each optional is checked
    // before it is dereferenced, and an empty text counts as missing, so occupants "" with owners
    // "A" shows "A".
    const QString people = unit.occupantNames && !unit.occupantNames->isEmpty()
                               ? *unit.occupantNames
                           : unit.ownerNames && !unit.ownerNames->isEmpty() ? *unit.ownerNames
                                                                            : u"Boş bölüm"_s;
    middle->addWidget(makeTokenLabel(people,
                                     {.role = TokenLabel::Role::Muted,
                                      .size = 12,
                                      .weight = QFont::Normal,
                                      .name = u"debtorPeople"_s},
                                     row));
    // The stretch gives the middle column the spare width and keeps the amounts at the right edge.
    layout->addLayout(middle, 1);

    auto* right = new QVBoxLayout();
    right->setSpacing(2);
    auto* balance = new BalanceText(unit.balance, 14, QFont::Black, row, BalanceText::Form::Amount);
    balance->setObjectName(u"debtorBalance"_s);
    balance->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    right->addWidget(balance);
    // With nothing overdue the line is left out rather than shown as zero, so the balance stands
    // alone in its column.
    if (unit.overdueAmount > Money()) {
        auto* overdue = makeTokenLabel(u"Vadesi geçen "_s + unit.overdueAmount.toDisplayText(),
                                       {.role = TokenLabel::Role::Muted,
                                        .size = 11,
                                        .weight = QFont::Normal,
                                        .name = u"debtorOverdue"_s},
                                       row);
        overdue->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        right->addWidget(overdue);
    }
    layout->addLayout(right);
    return row;
}

QWidget* announcementRow(const AnnouncementModel& announcement, QWidget* parent)
{
    auto* row = new QWidget(parent);
    row->setObjectName(u"announcement-"_s + announcement.id);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(kRowPadding, 6, kRowPadding, 6);
    layout->setSpacing(kOverviewRowsGap);
    layout->addWidget(new MaterialIconView(announcement.isPinned ? u"push_pin"_s : u"campaign"_s,
                                           kOverviewRowsIconSize, TokenLabel::Role::Accent, row));
    auto* column = new QVBoxLayout();
    column->setSpacing(2);
    column->addWidget(makeTokenLabel(announcement.title,
                                     {.role = TokenLabel::Role::Primary,
                                      .size = 14,
                                      .weight = QFont::Bold,
                                      .name = u"announcementTitle"_s},
                                     row));
    // A category without a translation appears as its raw code, since announcementCategoryLabel()
    // returns what it cannot find.
    column->addWidget(makeTokenLabel(announcementCategoryLabel(announcement.category) + u" · "
                                         + formatDay(std::optional(announcement.publishedAt)),
                                     {.role = TokenLabel::Role::Muted,
                                      .size = 12,
                                      .weight = QFont::Normal,
                                      .name = u"announcementLine"_s},
                                     row));
    layout->addLayout(column, 1);
    return row;
}

} // namespace velmora

#include "moc_overview_rows.cpp"
