#pragma once

class QObject;
class QString;
class QAccessibleInterface;

namespace velmora {

// The accessible interface of every plain scroll area (QScrollArea, QAbstractScrollArea and the
// kit's own): its viewport, the scroll bars shown and the corner widget, counted and handed out
// from one list. A screen reader counts a node's children in one call and asks for each by index
// in later ones; a page switched in between hides its scroll bar, and Qt's own interface then
// reads past the end of its shorter list (a crash). Here an index that is gone answers nothing.
QAccessibleInterface* scrollAreaAccessible(const QString& className, QObject* object);

} // namespace velmora
