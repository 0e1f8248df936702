#pragma once

#include <optional>
#include <QAbstractButton>
#include <QColor>
#include <QDate>
#include <QList>

namespace velmora {

class KitAnimation;

// One day of the planner's month grid: the day number, a bar per kind (three at most), and
// "N kayıt", "Seçili" or "—"; tinted by its first kind, framed twice as wide when selected.
// Days outside the shown month are drawn muted and do not react. A cell given another look, or
// taking the place of one with another look, blends from that look's tint and frame into its own
// over 120 ms.
class CalendarDayCell final : public QAbstractButton {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CalendarDayCell)

public:
    struct Look {
        QDate day;
        bool inMonth = false;
        bool today = false;
        bool selected = false;
        QList<QColor> kindColors = {}; // one per kind, in order
        int records = 0;
    };

    static constexpr int kLookChangeMs = 120;

    explicit CalendarDayCell(const Look& look, QWidget* parent = nullptr);

    // Starts the blend from the look of the cell this one replaces; an equal look stays still.
    void changeFrom(const Look& previous);
    // The same day with what it holds now, blended from the look it had.
    void setLook(const Look& look);
    bool isChanging() const;

    const Look& look() const { return m_look; }
    QString caption() const;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void showLook();

    Look m_look;
    std::optional<Look> m_previous;
    qreal m_progress = 1.0;
    KitAnimation* m_change = nullptr;
};

} // namespace velmora
