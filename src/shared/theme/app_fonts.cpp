#include "shared/theme/app_fonts.h"

#include "shared/theme/brand_theme.h"

#include <QDir>
#include <QFont>
#include <QFontDatabase>

namespace velmora {

bool registerAppFonts(const QString& dataPath)
{
    const bool complete = addAppFontFiles(dataPath);
    substituteBrandFontFamily();
    return complete;
}

bool addAppFontFiles(const QString& dataPath)
{
    // Qt reads the system's font list on first use, and a system face read after ours takes the
    // place of ours. Read it first, so the faces we ship win: otherwise the icons come from the
    // system's WOFF2 copy of the icon font, which is decompressed at every start.
    QFontDatabase::families();
    const QDir fonts(QDir(dataPath).filePath(QStringLiteral("fonts")));
    bool complete = true;
    for (const auto& file : {u"Roboto-Regular.ttf", u"Roboto-Medium.ttf", u"Roboto-Bold.ttf",
                             u"Roboto-Black.ttf", u"MaterialIcons-Regular.ttf"}) {
        if (QFontDatabase::addApplicationFont(fonts.filePath(QString::fromUtf16(file))) < 0)
            complete = false;
    }
    return complete;
}

QString emojiFontFamily()
{
#ifdef Q_OS_WIN
    return QStringLiteral("Segoe UI Emoji");
#else
    return QStringLiteral("Noto Color Emoji");
#endif
}

void substituteBrandFontFamily()
{
    // The theme asks for its own family name; Roboto answers to it, and the system's colour emoji
    // face draws the pictographs Roboto lacks (the console's chips and titles carry them), ahead of
    // whatever monochrome face the system would pick. Qt's table of substitutes has no lock of its
    // own, so this stays on the thread that resolves fonts.
    QFont::insertSubstitutions(kBrandFontFamily.toString(),
                               {QStringLiteral("Roboto"), emojiFontFamily()});
}

} // namespace velmora
