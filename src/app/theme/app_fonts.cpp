/*
 * Loads the bundled fonts from the data folder and maps the brand family to Roboto.
 */
#include "app/theme/app_fonts.h"

#include "app/theme/brand_theme.h"

#include <QDir>
#include <QFont>
#include <QFontDatabase>

namespace velmora {

bool registerAppFonts(const QString& dataPath)
{
    const QDir fonts(QDir(dataPath).filePath(QStringLiteral("fonts")));
    bool complete = true;
    for (const auto& file : {u"Roboto-Regular.ttf", u"Roboto-Medium.ttf", u"Roboto-Bold.ttf",
                             u"Roboto-Black.ttf", u"MaterialIcons-Regular.ttf"}) {
        // A negative id means the file did not load; the loop goes on, so one missing font does
        // not cost the others.
        if (QFontDatabase::addApplicationFont(fonts.filePath(QString::fromUtf16(file))) < 0)
            complete = false;
    }
    // The theme asks for its own family name; Roboto answers to it.
    QFont::insertSubstitution(kBrandFontFamily.toString(), QStringLiteral("Roboto"));
    return complete;
}

} // namespace velmora
