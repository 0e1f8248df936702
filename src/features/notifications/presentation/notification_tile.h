#pragma once

#include "features/notifications/data/app_notification.h"
#include "shared/widgets/keyboard_focus.h"

#include <QAbstractButton>

namespace velmora {

class TokenLabel;

// One inbox entry: a dot in the severity's colour (filled while unread, an outline once read),
// the title in bold, the body and the time it arrived. Unread entries are tinted with their
// severity's colour, read ones sit on the surface colour. Pressing it asks for the entry to be
// opened.
class NotificationTile final : public KeyboardFocusRing<QAbstractButton> {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(NotificationTile)

public:
    static constexpr int kDotSize = 10;

    explicit NotificationTile(AppNotification entry, QWidget* parent = nullptr);

    const AppNotification& entry() const { return m_entry; }
    // The same entry as the inbox now has it (read since, for instance).
    void setEntry(AppNotification entry);

signals:
    void openRequested(const AppNotification& entry);

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void showEntry();

    AppNotification m_entry;
    TokenLabel* m_title;
    TokenLabel* m_body;
    TokenLabel* m_time;
};

} // namespace velmora
