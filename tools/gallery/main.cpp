#include "app/theme/app_fonts.h"
#include "app/theme/brand_theme.h"
#include "gallery_window.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QTimer>

using namespace Qt::StringLiterals;

// velmora_gallery [--dark] [--open modal|viewer|menu|picker] [--screenshot file.png]
int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption dark(u"dark"_s, u"Show the dark theme."_s);
    const QCommandLineOption open(u"open"_s, u"Open modal, viewer, menu or picker."_s, u"what"_s);
    const QCommandLineOption screenshot(u"screenshot"_s, u"Save the window and quit."_s,
                                        u"file"_s);
    const QCommandLineOption size(u"size"_s, u"Window size, e.g. 1440x1080."_s, u"WxH"_s,
                                  u"1440x1080"_s);
    parser.addOptions({dark, open, screenshot, size});
    parser.process(application);

    const QString dataDir = qEnvironmentVariable("VELMORA_DATA_DIR",
                                                 QStringLiteral(VELMORA_GALLERY_DATA_DIR));
    if (!velmora::registerAppFonts(dataDir))
        qWarning("gallery: some fonts are missing in %s", qPrintable(dataDir));
    velmora::applyBrandTheme(application, velmora::buildBrandTheme(
                                              parser.isSet(dark) ? velmora::ThemeMode::Dark
                                                                 : velmora::ThemeMode::Light));

    velmora::gallery::GalleryWindow window;
    const QStringList dimensions = parser.value(size).split(u'x');
    window.resize(dimensions.value(0).toInt(), dimensions.value(1).toInt());
    window.show();

    QTimer::singleShot(300, &window, [&] {
        window.stageStates();
        window.showSnack();
        const QString what = parser.value(open);
        if (what == u"modal")
            window.openModal();
        else if (what == u"viewer")
            window.openViewer();
        else if (what == u"menu")
            window.openMenu();
        else if (what == u"picker")
            window.openPicker();
    });
    // Without a window manager the window may become active late; the focus follows it.
    QTimer::singleShot(900, &window, [&] { window.stageStates(); });
    if (parser.isSet(screenshot)) {
        QTimer::singleShot(1500, &window, [&] {
            window.grab().save(parser.value(screenshot));
            application.quit();
        });
    }
    return application.exec();
}
