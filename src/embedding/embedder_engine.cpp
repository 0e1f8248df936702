// The engine side of the embedding API: owns the Qt application, the application entry and the
// views the host asks for.
#include "app/first_data_watcher.h"
#include "app/velmora_app.h"
#include "core/diagnostics/resident_memory.h"
#include "core/diagnostics/startup_trace.h"
#include "core/time/local_zone_lookup.h"
#include "embedding/velmora_embedder.h"
#include "main/application_entry.h"

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <string>
#include <utility>

struct VelmoraPluginRegistrar {
    std::string name;
    bool registered = false;
};

struct VelmoraEngine {
    std::unique_ptr<QApplication> application;
    std::unique_ptr<velmora::ApplicationEntry> entry;
    std::map<std::string, std::unique_ptr<VelmoraPluginRegistrar>, std::less<>> registrars;
};

struct VelmoraViewController {
    VelmoraEngine* engine = nullptr;
    QPointer<QWidget> view;
};

namespace {

// Qt needs argc/argv that outlive the application; the host's arguments are not Qt's business.
int g_qtArgc = 1;
char g_programName[] = "velmora";
char* g_qtArgv[] = {g_programName, nullptr};

QtMessageHandler g_previousHandler = nullptr;

// A platform plug-in that cannot start (no display) is fatal inside Qt; report it the way the
// host reports its own failures and leave with code 1 instead of aborting.
void startupMessageHandler(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "velmora: cannot create the window: %s\n", qPrintable(text));
        std::_Exit(1);
    }
    if (g_previousHandler)
        g_previousHandler(type, context, text);
}

// Runs a callback once, after the next frame of a window has been painted and flushed (the window
// receives UpdateRequest for every repaint of anything inside it; a fully covered window never
// sees a paint event of its own).
class NextFrameNotifier final : public QObject {
public:
    NextFrameNotifier(QWidget* view, VelmoraCallback callback, void* userData)
        : QObject(view)
        , m_callback(callback)
        , m_userData(userData)
    {
        view->installEventFilter(this);
        view->update();
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::UpdateRequest && !m_fired) {
            m_fired = true;
            watched->removeEventFilter(this);
            QTimer::singleShot(0, this, [this] {
                m_callback(m_userData);
                deleteLater();
            });
        }
        return false;
    }

private:
    VelmoraCallback m_callback;
    void* m_userData;
    bool m_fired = false;
};

// Smoke tests and the start-up benchmark: once the root has left the splash, report the next
// painted frame with the screen's name and the process's memory, then close the window. With
// VELMORA_EXIT_AFTER_FIRST_FRAME=data the frame reported is the first one in which a page shows
// its data (a restored session's overview with its figures).
void reportFirstScreenFrame(QWidget* view)
{
    auto* root = qobject_cast<velmora::VelmoraApp*>(view);
    const bool untilData = qgetenv("VELMORA_EXIT_AFTER_FIRST_FRAME") == "data";
    struct Shown {
        QWidget* view;
        QByteArray screen;
    };
    auto reportFrame = [view](QByteArray screen) {
        new NextFrameNotifier(
            view,
            [](void* data) {
                std::unique_ptr<Shown> shown(static_cast<Shown*>(data));
                velmora::startupMark("frame reported");
                std::fprintf(stdout, "velmora: first frame %s rss_kb=%ld\n",
                             shown->screen.constData(), velmora::residentKilobytes());
                std::fflush(stdout);
                shown->view->close();
            },
            new Shown{view, std::move(screen)});
    };
    auto report = [root, reportFrame] {
        const QByteArray screen = root && root->currentPage()
                                      ? root->currentPage()->objectName().toUtf8()
                                      : QByteArray("view");
        reportFrame(screen);
    };
    if (untilData) {
        // What shows until then (the splash) is worth a mark of its own.
        new NextFrameNotifier(
            view, [](void*) { velmora::startupMark("first frame (splash)"); }, nullptr);
        new velmora::FirstDataWatcher(reportFrame, view);
        return;
    }
    if (!root || root->screen().kind != velmora::RootScreen::Kind::Splash) {
        report();
        return;
    }
    auto* connection = new QMetaObject::Connection;
    *connection =
        QObject::connect(root, &velmora::VelmoraApp::screenChanged, root, [connection, report] {
            QObject::disconnect(*connection);
            delete connection;
            report();
        });
}

VelmoraEngine* engineCreate(const VelmoraEngineProperties* properties)
{
    if (!properties || properties->struct_size < sizeof(VelmoraEngineProperties)
        || !properties->data_path || QCoreApplication::instance())
        return nullptr;

    QStringList arguments;
    for (int i = 0; i < properties->argument_count; ++i)
        arguments.append(QString::fromUtf8(properties->arguments[i]));

    velmora::startupMark("application library loaded");
    // Before the first thread starts.
    velmora::readLocalZoneOnce();
    velmora::ApplicationEntry::startEarlyWork();
    auto engine = std::make_unique<VelmoraEngine>();
    QApplication::setApplicationName(QStringLiteral("Velmora"));
    QApplication::setOrganizationName(QStringLiteral("Velmora"));
    QApplication::setApplicationVersion(QStringLiteral(VELMORA_VERSION));
    g_previousHandler = qInstallMessageHandler(startupMessageHandler);
    engine->application = std::make_unique<QApplication>(g_qtArgc, g_qtArgv);
    qInstallMessageHandler(g_previousHandler);
    velmora::startupMark("display connected");

    engine->entry = std::make_unique<velmora::ApplicationEntry>(
        QString::fromUtf8(properties->data_path), arguments);
    return engine.release();
}

void engineDestroy(VelmoraEngine* engine)
{
    if (!engine)
        return;
    engine->entry.reset();
    engine->application.reset();
    delete engine;
}

int engineRun(VelmoraEngine* engine)
{
    return engine ? QApplication::exec() : 1;
}

void engineReloadSystemFonts(VelmoraEngine*)
{
    // Qt follows the system's font configuration itself; the application's own fonts stay.
}

VelmoraPluginRegistrar* engineGetRegistrar(VelmoraEngine* engine, const char* pluginName)
{
    if (!engine || !pluginName)
        return nullptr;
    auto& slot = engine->registrars[pluginName];
    if (!slot)
        slot = std::make_unique<VelmoraPluginRegistrar>(VelmoraPluginRegistrar{pluginName});
    return slot.get();
}

VelmoraViewController* viewControllerCreate(VelmoraEngine* engine, int width, int height)
{
    if (!engine || width <= 0 || height <= 0)
        return nullptr;
    QWidget* view = engine->entry->createRootView();
    if (!view)
        return nullptr;
    view->resize(width, height);
    if (qEnvironmentVariableIsSet("VELMORA_EXIT_AFTER_FIRST_FRAME"))
        reportFirstScreenFrame(view);
    return new VelmoraViewController{engine, view};
}

void viewControllerDestroy(VelmoraViewController* controller)
{
    if (!controller)
        return;
    delete controller->view.data();
    delete controller;
}

intptr_t viewControllerGetNativeWindow(VelmoraViewController* controller)
{
    if (!controller || !controller->view)
        return 0;
    return static_cast<intptr_t>(controller->view->winId());
}

int viewControllerShowWindow(VelmoraViewController* controller, const char* title, int x, int y)
{
    if (!controller || !controller->view)
        return 0;
    QWidget* view = controller->view;
    view->setWindowTitle(QString::fromUtf8(title ? title : ""));
    view->move(x, y);
    view->show();
    return view->windowHandle() != nullptr ? 1 : 0;
}

void viewControllerOnNextFrame(VelmoraViewController* controller, VelmoraCallback callback,
                               void* userData)
{
    if (controller && controller->view && callback)
        new NextFrameNotifier(controller->view, callback, userData);
}

void viewControllerForceRedraw(VelmoraViewController* controller)
{
    if (controller && controller->view)
        controller->view->repaint();
}

int viewControllerHandleTopLevelMessage(VelmoraViewController*, const VelmoraTopLevelMessage*,
                                        intptr_t*)
{
    return 0; // only a Win32 host forwards top-level messages
}

uint32_t monitorGetDpi(intptr_t)
{
    // No monitor handles here: the primary screen's, once the engine has started the GUI.
    const bool gui = qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr;
    const QScreen* screen = gui ? QGuiApplication::primaryScreen() : nullptr;
    return screen ? static_cast<uint32_t>(qRound(96 * screen->devicePixelRatio())) : 96;
}

void resyncOutputStreams()
{
    // The library shares the host's C runtime here, so its streams already lead where the host's
    // do; only what is buffered must reach the old destination first.
    std::fflush(stdout);
    std::fflush(stderr);
}

void pluginRegistrarRegister(VelmoraPluginRegistrar* registrar)
{
    if (registrar)
        registrar->registered = true;
}

const VelmoraEmbedderApi kApi = {
    sizeof(VelmoraEmbedderApi),
    VELMORA_EMBEDDER_API_VERSION,
    engineCreate,
    engineDestroy,
    engineRun,
    engineReloadSystemFonts,
    engineGetRegistrar,
    viewControllerCreate,
    viewControllerDestroy,
    viewControllerGetNativeWindow,
    viewControllerShowWindow,
    viewControllerOnNextFrame,
    viewControllerForceRedraw,
    viewControllerHandleTopLevelMessage,
    monitorGetDpi,
    resyncOutputStreams,
    pluginRegistrarRegister,
};

} // namespace

extern "C" __attribute__((visibility("default"))) const VelmoraEmbedderApi*
velmora_embedder_api(uint32_t requestedVersion)
{
    // Versions only append, so a host built for an older one is served the same table.
    return requestedVersion >= 1 && requestedVersion <= VELMORA_EMBEDDER_API_VERSION ? &kApi
                                                                                     : nullptr;
}
