#pragma once

#include <QStyledItemDelegate>

namespace velmora {

class TenantTableView;

// Draws the cells of a tenant table: the row's hover or selection tint, a thin divider under
// each row, and the text (in its tone's colour when it has one), an icon before it, or a status
// pill. Cells never wrap, so every row keeps the table's one height.
class TenantTableDelegate final : public QStyledItemDelegate {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TenantTableDelegate)

public:
    static constexpr int kCellPaddingH = 16;
    static constexpr int kIconSize = 18;
    static constexpr int kIconGap = 8;
    static constexpr qreal kTextPixelSize = 14;

    explicit TenantTableDelegate(TenantTableView* view);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    static constexpr qreal kRowDividerOpacity = 0.2;
    static constexpr qreal kHeaderDividerOpacity = 0.38;

    static QFont cellFont(const QFont& base);
    static QColor dividerColor(const QWidget* context, qreal opacity);

private:
    TenantTableView* m_view;
};

} // namespace velmora
