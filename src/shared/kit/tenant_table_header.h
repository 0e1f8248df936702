#pragma once

#include <QHeaderView>

namespace velmora {

// The column headers of a tenant table: bold titles in the primary text colour over a divider,
// aligned like their cells. Columns are sized by the table, not by dragging.
class TenantTableHeader final : public QHeaderView {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TenantTableHeader)

public:
    static constexpr int kHeight = 56;
    static constexpr qreal kTitlePixelSize = 13;

    explicit TenantTableHeader(QWidget* parent = nullptr);

    static QFont titleFont(const QFont& base);

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
    QSize sectionSizeFromContents(int logicalIndex) const override;
    void changeEvent(QEvent* event) override;
};

} // namespace velmora
