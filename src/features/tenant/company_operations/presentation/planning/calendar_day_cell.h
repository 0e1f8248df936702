#pragma once

#include <QAbstractButton>
#include <QColor>
#include <QDate>
#include <QList>

namespace velmora {

// One day of the planner's month grid: the day number, a bar per kind (three at most), and
// "N kayıt", "Seçili" or "—"; tinted by its first kind, framed twice as wide when selected.
// Days outside the shown month are drawn muted and do not react.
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

    explicit CalendarDayCell(const Look& look, QWidget* parent = nullptr);

    const Look& look() const { return m_look; }
    QString caption() const;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Look m_look;
};

} // namespace velmora
