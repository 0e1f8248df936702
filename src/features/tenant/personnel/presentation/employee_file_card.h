#pragma once

#include "features/tenant/company_operations/data/employee_model.h"
#include "shared/widgets/kit_animation.h"

#include <QWidget>

class QMenu;

namespace velmora {

class TappableSurface;
class TextButton;
class TokenLabel;

// An employee on the personnel grid: initials, status, name, title, office, e-mail with the
// login badge, and a footer that says what a press does. The card's panel is one button: it opens
// the employee's file, or in the archive restores the employee. A live employee's card also has
// "Diğer işlemler" with "Arşive kaldır". Hovered or focused, the panel is outlined in the accent
// with a soft glow around it, in the room the card keeps for it.
class EmployeeFileCard final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(EmployeeFileCard)

public:
    static constexpr int kHighlightMs = 140;

    EmployeeFileCard(const EmployeeModel& employee, bool archived, QWidget* parent = nullptr);

    const EmployeeModel& employee() const { return m_employee; }
    bool isArchived() const { return m_archived; }
    // The panel, the button a person presses and a screen reader reads.
    TappableSurface* surface() const { return m_surface; }
    bool isHighlighted() const;
    // 0 at rest, 1 highlighted; in between while the change is animated.
    qreal highlight() const { return m_highlight; }
    // The "Diğer işlemler" menu, popped up under its button; none on an archived card.
    QMenu* openMenu();

signals:
    void opened(const EmployeeModel& employee);
    void archiveRequested(const EmployeeModel& employee);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void highlightChanged(bool highlighted);

    EmployeeModel m_employee;
    bool m_archived;
    qreal m_highlight = 0;
    KitAnimation m_animation;
    TappableSurface* m_surface;
    TextButton* m_menuButton = nullptr;
    TokenLabel* m_footer;
};

} // namespace velmora
