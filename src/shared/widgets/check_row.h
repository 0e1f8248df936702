#pragma once

#include <QFont>
#include <QWidget>

class QCheckBox;
class QVBoxLayout;

namespace velmora {

class TokenLabel;

// The type of a CheckRow's label, and a line under it that says what the choice means.
struct CheckRowText {
    qreal size = 14;
    QFont::Weight weight = QFont::Normal;
    // In small muted type under the label; none when empty.
    QString detail = {};
};

// A tick box with a label that wraps over several lines (a plain QCheckBox never wraps), and
// optionally a muted line under the label. A click on the label or that line counts as a click on
// the box; the box carries the label as its accessible name. The box stands level with the
// label's first line, and the two are centred in a taller row.
class CheckRow final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CheckRow)

public:
    // Between the box's indicator and the label, as a check box with its own text has.
    static constexpr int kLabelGap = 10;

    explicit CheckRow(const QString& label, QWidget* parent = nullptr);
    CheckRow(const QString& label, const CheckRowText& text, QWidget* parent = nullptr);

    QCheckBox* box() const { return m_box; }
    QString label() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fitBoxToIndicator();
    void alignBoxWithFirstLine();

    QCheckBox* m_box;
    TokenLabel* m_label;
    TokenLabel* m_detail = nullptr;
    QVBoxLayout* m_boxColumn = nullptr;
};

} // namespace velmora
