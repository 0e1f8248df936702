#include "dues_gallery_page.h"
#include "gallery_window.h"
#include "shared/theme/app_fonts.h"
#include "shared/theme/brand_theme.h"
#include "tenant_kit_page.h"

#include <memory>
#include <QApplication>
#include <QCommandLineParser>
#include <QTimer>

using namespace Qt::StringLiterals;

// velmora_gallery [--dark] [--page shared|tenant|dues] [--open modal|viewer|menu|picker]
//                 [--screenshot file.png]
// The dues page opens charge, custom, unit-charge, statement, collection, details or reverse,
// against the stand-in service in the gallery or the one at --service.
int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption dark(u"dark"_s, u"Show the dark theme."_s);
    const QCommandLineOption open(u"open"_s, u"Open modal, viewer, menu or picker."_s, u"what"_s);
    const QCommandLineOption screenshot(u"screenshot"_s, u"Save the window and quit."_s, u"file"_s);
    const QCommandLineOption size(u"size"_s, u"Window size, e.g. 1440x1080."_s, u"WxH"_s,
                                  u"1440x1080"_s);
    const QCommandLineOption page(
        u"page"_s, u"The shared components, the tenant page kit or the dues dialogs."_s,
        u"shared|tenant|dues"_s, u"shared"_s);
    const QCommandLineOption service(
        u"service"_s, u"The stand-in service the dues page uses (default: its own)."_s, u"url"_s);
    parser.addOptions({dark, open, screenshot, size, page, service});
    parser.process(application);

    const QString dataDir =
        qEnvironmentVariable("VELMORA_DATA_DIR", QStringLiteral(VELMORA_GALLERY_DATA_DIR));
    if (!velmora::registerAppFonts(dataDir))
        qWarning("gallery: some fonts are missing in %s", qPrintable(dataDir));
    velmora::applyBrandTheme(
        application, velmora::buildBrandTheme(parser.isSet(dark) ? velmora::ThemeMode::Dark
                                                                 : velmora::ThemeMode::Light));

    const QStringList dimensions = parser.value(size).split(u'x');
    const QSize windowSize(dimensions.value(0).toInt(), dimensions.value(1).toInt());
    std::unique_ptr<QWidget> shown;
    if (parser.value(page) == u"tenant") {
        shown = std::make_unique<velmora::gallery::TenantKitPage>();
    } else if (parser.value(page) == u"dues") {
        shown = std::make_unique<velmora::gallery::DuesGalleryPage>(parser.value(service),
                                                                    parser.value(open));
    } else {
        auto window = std::make_unique<velmora::gallery::GalleryWindow>();
        auto* gallery = window.get();
        QTimer::singleShot(300, gallery, [gallery, what = parser.value(open)] {
            gallery->stageStates();
            gallery->showSnack();
            if (what == u"modal")
                gallery->openModal();
            else if (what == u"viewer")
                gallery->openViewer();
            else if (what == u"menu")
                gallery->openMenu();
            else if (what == u"picker")
                gallery->openPicker();
        });
        // Without a window manager the window may become active late; the focus follows it.
        QTimer::singleShot(900, gallery, [gallery] { gallery->stageStates(); });
        shown = std::move(window);
    }
    shown->resize(windowSize);
    shown->show();
    if (parser.isSet(screenshot)) {
        QWidget* window = shown.get();
        QTimer::singleShot(1500, window, [&, window] {
            window->grab().save(parser.value(screenshot));
            application.quit();
        });
    }
    return application.exec();
}
