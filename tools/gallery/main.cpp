/*
 * Starts the gallery with one page chosen on the command line and can save a picture of it and
 * quit. Fonts and theme are set up before the page is built, then the page is sized, shown and
 * driven by single-shot timers counted from startup: dialogs at 300 ms, a second staging of the
 * shared components at 900 ms and the screenshot at 1500 ms. The planning, office-records and dues
 * pages get the name of the dialog in their constructor instead of through a timer, because their
 * data has to arrive first.
 */
#include "declared_payments_page.h"
#include "dues_gallery_page.h"
#include "gallery_window.h"
#include "office_records_gallery_page.h"
#include "planning_gallery_page.h"
#include "register_dialogs_page.h"
#include "shared/theme/app_fonts.h"
#include "shared/theme/brand_theme.h"
#include "shared/widgets/accessible_roles.h"
#include "tenant_kit_page.h"

#include <memory>
#include <QApplication>
#include <QCommandLineParser>
#include <QTimer>

using namespace Qt::StringLiterals;

// velmora_gallery [--dark] [--page shared|tenant|register|payments|dues|planning|office-records]
// [--redirect]
//                 [--service url]
//                 [--open modal|viewer|menu|picker] (shared)
//                 [--open <a register dialog, see RegisterDialogsPage::dialogNames()>] (register)
//                 [--open detail|receipt|approve|reject|accept|refuse] (payments)
//                 [--screenshot file.png]
// The dues page opens charge, custom, unit-charge, statement, collection, details or reverse,
// the planning page event, overtime, overtime-approved, overtime-paid, bulk or bulk-overtime,
// the office-records page office, office-edit, subscription, bill, expense, rent, expense-edit or
// payment, against the stand-in service in the gallery or the one at --service.
int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    velmora::installAccessibleRoles();
    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption dark(u"dark"_s, u"Show the dark theme."_s);
    const QCommandLineOption open(u"open"_s,
                                  u"Open modal, viewer, menu or picker; on the payments page "
                                  u"detail, receipt, approve, reject, accept or refuse."_s,
                                  u"what"_s);
    const QCommandLineOption screenshot(u"screenshot"_s, u"Save the window and quit."_s, u"file"_s);
    const QCommandLineOption size(u"size"_s, u"Window size, e.g. 1440x1080."_s, u"WxH"_s,
                                  u"1440x1080"_s);
    const QCommandLineOption page(
        u"page"_s,
        u"The shared components, the tenant page kit, the register's dialogs, the "
        u"declared-payment review, the dues dialogs or the planning dialogs (the last three live, "
        u"against the stand-in service)."_s,
        u"shared|tenant|register|payments|dues|planning|office-records"_s, u"shared"_s);
    const QCommandLineOption redirect(
        u"redirect"_s, u"On the payments page, the record of a declaration just made."_s);
    const QCommandLineOption service(
        u"service"_s,
        u"The stand-in service the dues and planning pages use (default: their own)."_s, u"url"_s);
    parser.addOptions({dark, open, screenshot, size, page, redirect, service});
    // Handles --help and unknown options itself by ending the program, so the code below sees only
    // options declared above.
    parser.process(application);

    // The environment variable wins; the directory compiled in is used only when the variable is
    // not set.
    const QString dataDir =
        qEnvironmentVariable("VELMORA_DATA_DIR", QStringLiteral(VELMORA_GALLERY_DATA_DIR));
    // Missing fonts are only reported. The gallery still starts, with whatever fonts Qt
    // substitutes.
    if (!velmora::registerAppFonts(dataDir))
        qWarning("gallery: some fonts are missing in %s", qPrintable(dataDir));
    velmora::applyBrandTheme(
        application, velmora::buildBrandTheme(parser.isSet(dark) ? velmora::ThemeMode::Dark
                                                                 : velmora::ThemeMode::Light));

    // "1440x1080" splits into 1440 and 1080. A part that is missing or not a number becomes 0, so
    // "1440" alone asks for 1440 by 0 and the layout's minimum size decides the height.
    const QStringList dimensions = parser.value(size).split(u'x');
    const QSize windowSize(dimensions.value(0).toInt(), dimensions.value(1).toInt());
    // Declared after `application`, so the page is destroyed before it; widgets must not outlive
    // the QApplication.
    std::unique_ptr<QWidget> shown;
    if (parser.value(page) == u"tenant") {
        shown = std::make_unique<velmora::gallery::TenantKitPage>();
    } else if (parser.value(page) == u"register") {
        auto dialogs = std::make_unique<velmora::gallery::RegisterDialogsPage>();
        if (parser.isSet(open)) {
            // The page is the timer's context object, so the call is dropped if the page is gone
            // by then. The captures copy the pointer and the name, as `dialogs` is moved away
            // below.
            QTimer::singleShot(
                300, dialogs.get(),
                [page = dialogs.get(), what = parser.value(open)] { page->open(what); });
        }
        shown = std::move(dialogs);
    } else if (parser.value(page) == u"payments") {
        auto payments =
            std::make_unique<velmora::gallery::DeclaredPaymentsPage>(parser.isSet(redirect));
        // Taken before the move into `shown`, which leaves `payments` empty. The page itself stays
        // where it is, so the pointer remains valid.
        auto* review = payments.get();
        // Runs without --open too; open() then receives an empty name.
        QTimer::singleShot(300, review,
                           [review, what = parser.value(open)] { review->open(what); });
        shown = std::move(payments);
    } else if (parser.value(page) == u"planning") {
        shown = std::make_unique<velmora::gallery::PlanningGalleryPage>(parser.value(service),
                                                                        parser.value(open));
    } else if (parser.value(page) == u"office-records") {
        shown = std::make_unique<velmora::gallery::OfficeRecordsGalleryPage>(parser.value(service),
                                                                             parser.value(open));
    } else if (parser.value(page) == u"dues") {
        shown = std::make_unique<velmora::gallery::DuesGalleryPage>(parser.value(service),
                                                                    parser.value(open));
    } else {
        // Also reached by a --page value that matches none of the names above, not just by
        // "shared".
        auto window = std::make_unique<velmora::gallery::GalleryWindow>();
        auto* gallery = window.get();
        // The states and the snack bar come first, whatever --open says, and the overlay then
        // opens over them. An unknown name opens nothing more.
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
    // Set here once for whichever page was chosen, before it is first shown.
    shown->resize(windowSize);
    shown->show();
    if (parser.isSet(screenshot)) {
        QWidget* window = shown.get();
        // Capturing by reference works because main() stays in exec() below while the timer fires.
        // The delay is fixed: a live page still loading after 1500 ms is captured as it looks
        // then.
        QTimer::singleShot(1500, window, [&, window] {
            // The image format follows from the file's suffix. Only this widget and its children
            // are drawn, so a popup that is a window of its own is not in the picture.
            window->grab().save(parser.value(screenshot));
            application.quit();
        });
    }
    return application.exec();
}
