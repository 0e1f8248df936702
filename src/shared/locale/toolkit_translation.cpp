#include "shared/locale/toolkit_translation.h"

#include <QCoreApplication>
#include <QDir>
#include <QHash>
#include <QTranslator>

namespace velmora {

namespace {

// The toolkit's catalogue with the few texts it lacks: this Qt names a folder in the file
// dialog's type column under a context the catalogue has no entries for.
class ToolkitCatalogue final : public QTranslator {
public:
    using QTranslator::QTranslator;

    QString translate(const char* context, const char* sourceText, const char* disambiguation,
                      int n) const override
    {
        QString text = QTranslator::translate(context, sourceText, disambiguation, n);
        if (!text.isEmpty() || qstrcmp(context, "QAbstractFileIconProvider") != 0)
            return text;
        static const QHash<QByteArray, QString> missing{
            {"Drive", QStringLiteral("Sürücü")},
            {"Folder", QStringLiteral("Klasör")},
            {"File Folder", QStringLiteral("Dosya Klasörü")},
            {"Shortcut", QStringLiteral("Kısayol")},
            {"Alias", QStringLiteral("Takma Ad")},
            {"File", QStringLiteral("Dosya")}};
        return missing.value(QByteArray(sourceText));
    }
};

} // namespace

QTranslator* installToolkitTranslation(QCoreApplication& application, const QString& dataPath)
{
    // Named outright rather than looked up by locale: the interface is Turkish whatever the
    // system's languages are, and the catalogue is mapped in, not read, so this costs next to
    // nothing at start.
    auto* translator = new ToolkitCatalogue(&application);
    if (!translator->load(QStringLiteral("qtbase_tr"),
                          QDir(dataPath).filePath(QStringLiteral("translations")))
        || !QCoreApplication::installTranslator(translator)) {
        delete translator;
        return nullptr;
    }
    return translator;
}

} // namespace velmora
