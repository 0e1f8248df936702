#pragma once

#include <QWidget>

class QMouseEvent;

namespace velmora {

// One employee of the planner's selector: a click pressed and released anywhere on the row
// emits `tapped`, as its check box toggles the employee (the check box stays the row's control
// for the keyboard and screen readers).
class EmployeeSelectorRow final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(EmployeeSelectorRow)

public:
    explicit EmployeeSelectorRow(QWidget* parent = nullptr);

signals:
    void tapped();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool m_pressed = false;
};

} // namespace velmora
