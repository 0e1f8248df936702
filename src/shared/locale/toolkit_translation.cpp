#include "shared/locale/toolkit_translation.h"

#include <QCoreApplication>
#include <QDir>
#include <QTranslator>

namespace velmora {

QTranslator* installToolkitTranslation(QCoreApplication& application, const QString& dataPath)
{
    // Named outright rather than looked up by locale: the interface is Turkish whatever the
    // system's languages are, and the catalogue is mapped in, not read, so this costs next to
    // nothing at start.
    auto* translator = new QTranslator(&application);
    if (!translator->load(QStringLiteral("qtbase_tr"),
                          QDir(dataPath).filePath(QStringLiteral("translations")))
        || !QCoreApplication::installTranslator(translator)) {
        delete translator;
        return nullptr;
    }
    return translator;
}

} // namespace velmora
