#pragma once

#include "shared/format/status_tone.h"

#include <optional>
#include <QAbstractListModel>
#include <QFont>
#include <QListView>

namespace velmora {

// The colours a line of a dues list is drawn in, read from the theme when it is drawn.
enum class DuesLineColor { Primary, Secondary, Muted, Accent, Positive, Warning };

// One line of a dues list: an optional leading icon, the title with a small line below it, and
// at the right an optional status pill, the value and a small line below the value.
struct DuesLine {
    QString title = {};
    QString subtitle = {};
    QString value = {};
    QString valueSubtitle = {};
    QString chip = {};
    StatusTone chipTone = StatusTone::neutral;
    QString icon = {}; // a Material icon name
    DuesLineColor iconColor = DuesLineColor::Muted;
    DuesLineColor titleColor = DuesLineColor::Primary;
    QFont::Weight titleWeight = QFont::Medium;
    qreal titleSize = 14;
    DuesLineColor valueColor = DuesLineColor::Primary;
    QFont::Weight valueWeight = QFont::Bold;

    // What assistive technology reads for the line: its texts in order.
    QString accessibleText() const;
};

// The lines of a dues list.
class DuesLineModel final : public QAbstractListModel {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DuesLineModel)

public:
    explicit DuesLineModel(QObject* parent = nullptr);

    const QList<DuesLine>& lines() const { return m_lines; }
    void setLines(QList<DuesLine> lines);
    const DuesLine& line(int row) const { return m_lines.at(row); }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    QList<DuesLine> m_lines;
};

// A read-only list of dues lines (a run's units, a statement's movements, its open charges):
// rows of one fixed height, drawn only where visible, as tall as its lines up to a maximum and
// scrolling beyond it.
class DuesLineList final : public QListView {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DuesLineList)

public:
    // Rows of two lines, and rows of one.
    static constexpr int kRowHeight = 58;
    static constexpr int kSingleLineRowHeight = 40;

    // `maxHeight` 0: as tall as all its lines.
    explicit DuesLineList(int maxHeight = 0, int rowHeight = kRowHeight, QWidget* parent = nullptr);

    const QList<DuesLine>& lines() const { return m_model->lines(); }
    void setLines(QList<DuesLine> lines);
    int maxHeight() const { return m_maxHeight; }
    int rowHeight() const { return m_rowHeight; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void changeEvent(QEvent* event) override;

private:
    DuesLineModel* m_model;
    int m_maxHeight;
    int m_rowHeight;
};

} // namespace velmora
