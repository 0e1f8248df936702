#pragma once

#include "features/tenant/company_operations/data/employee_model.h"
#include "shared/widgets/kit_animation.h"

#include <QAbstractButton>

class QMenu;

namespace velmora {

class GlassSurface;
class TextButton;
class TokenLabel;

// An employee on the personnel grid: initials, status, name, title, office, e-mail with the
// login badge, and a footer that says what a press does. The whole card is one button: it opens
// the employee's file, or in the archive restores the employee. A live employee's card also has
// "Diğer işlemler" with "Arşive kaldır". Hovered or focused, it is outlined in the accent.
class EmployeeFileCard final : public QAbstractButton {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(EmployeeFileCard)

public:
    static constexpr int kHighlightMs = 140;

    EmployeeFileCard(const EmployeeModel& employee, bool archived, QWidget* parent = nullptr);

    const EmployeeModel& employee() const { return m_employee; }
    bool isArchived() const { return m_archived; }
    bool isHighlighted() const { return m_hovered || m_focused; }
    // 0 at rest, 1 highlighted; in between while the change is animated.
    qreal highlight() const { return m_highlight; }
    // The "Diğer işlemler" menu, popped up under its button; none on an archived card.
    QMenu* openMenu();

signals:
    void opened(const EmployeeModel& employee);
    void archiveRequested(const EmployeeModel& employee);

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void highlightChanged();
    void placeMenuButton();

    EmployeeModel m_employee;
    bool m_archived;
    bool m_hovered = false;
    bool m_focused = false;
    qreal m_highlight = 0;
    KitAnimation m_animation;
    GlassSurface* m_surface;
    TextButton* m_menuButton = nullptr;
    TokenLabel* m_footer;
};

} // namespace velmora
