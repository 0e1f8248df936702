#pragma once

#include <QString>

class QCoreApplication;
class QTranslator;

namespace velmora {

// Puts Qt's own texts (a text field's context menu, the file dialog's labels and buttons) into
// Turkish with the toolkit's catalogue shipped in <data>/translations. Returns the installed
// translator, owned by the application, or null when the catalogue is missing or unreadable (those
// texts then stay in English).
QTranslator* installToolkitTranslation(QCoreApplication& application, const QString& dataPath);

} // namespace velmora
