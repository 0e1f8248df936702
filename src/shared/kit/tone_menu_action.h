#pragma once

#include "shared/format/status_tone.h"

#include <QColor>
#include <QWidgetAction>

namespace velmora {

// A menu entry written in a status tone (an alarming step in red, a cautious one in amber, a
// restoring one in green). The house menu sheet gives every entry one text colour, so the entry
// draws itself in the sheet's look; the menu still highlights, picks and triggers it by mouse and
// keyboard as any other entry, and reads it as a menu item named by its text.
class ToneMenuAction final : public QWidgetAction {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ToneMenuAction)

public:
    ToneMenuAction(const QString& text, StatusTone tone, QObject* parent);

    StatusTone tone() const { return m_tone; }

    // The text colour of a `tone` entry on the menu surface `context` is shown on (highlighted or
    // not): the tone's colour, taken just far enough to read at 4.5:1 there.
    static QColor ink(const QWidget* context, StatusTone tone, bool highlighted);

protected:
    QWidget* createWidget(QWidget* parent) override;

private:
    StatusTone m_tone;
};

} // namespace velmora
