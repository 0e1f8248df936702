/*
 * Runs host executables as child processes and judges them by their exit code and by what they
 * print. The tests under FAKE_HOST_DIR look for the lines of the fake engine, such as "arg: " and
 * "data: ", while others start the real host or load the application library into the test process
 * and call its table directly. One test starts no host and reads the library's dynamic section
 * with readelf instead. The tests share no state, and each passes its own environment or folder
 * where it needs one.
 */
#include "embedding/velmora_embedder.h"
#include "test_registry.h"

#include <QDir>
#include <QFile>
#include <QLibrary>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

struct Run {
    int exitCode = -1;
    QString out;
    QString err;
};

// The working directory defaults to the temporary folder, so a result does not depend on where the
// tests were started. The call blocks for up to a minute, then kills the process.
Run runHost(const QString& program, const QStringList& arguments,
            const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment(),
            const QString& workingDir = QDir::tempPath())
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(workingDir);
    process.start(program, arguments);
    if (!process.waitForFinished(60'000))
        process.kill();
    // A host that crashes is reported as -1, which no test here expects, so a crash cannot pass
    // for an exit with 1.
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

} // namespace

class TestHost : public QObject {
    Q_OBJECT

private slots:
    void twoArguments_reachTheAppExactly_andWindowCloseExitsZero()
    {
        // The adjacent literals are joined before the u prefix and the _s suffix apply, so the
        // macro must expand to a plain string literal. The second argument has a space and a
        // non-ASCII letter: splitting it or losing its encoding would change the output.
        const auto run = runHost(u"" FAKE_HOST_DIR "/velmora"_s, {u"--first"_s, u"iki kelime ğ"_s});
        QCOMPARE(run.exitCode, 0);
        const QStringList lines = run.out.split(u'\n', Qt::SkipEmptyParts);
        QStringList arguments;
        for (const auto& line : lines) {
            // The prefix is five characters long, so "arg: --first" leaves "--first".
            if (line.startsWith(u"arg: "))
                arguments.append(line.mid(5));
        }
        // The whole list is compared, so an extra argument, such as the program's own name, fails
        // as well as a missing one.
        QCOMPARE(arguments, (QStringList{u"--first"_s, u"iki kelime ğ"_s}));
        // The size comes from viewCreate and the position from viewShowWindow, so this line checks
        // both calls.
        QVERIFY(lines.contains(u"window: Velmora 1280x720 at 10,10"_s));
        QVERIFY(lines.contains(u"window closed"_s));
    }

    void dataFolder_isFoundBesideTheExecutable_notInTheWorkingDirectory()
    {
        // An empty folder as working directory: a host that resolved its data folder from there
        // would print a different path.
        QTemporaryDir elsewhere;
        const auto run = runHost(u"" FAKE_HOST_DIR "/velmora"_s, {},
                                 QProcessEnvironment::systemEnvironment(), elsewhere.path());
        QCOMPARE(run.exitCode, 0);
        QVERIFY2(run.out.contains(u"data: " FAKE_HOST_DIR "/data"_s), qPrintable(run.out));
    }

    void missingAppLibrary_exitsOneWithAMessage()
    {
        QTemporaryDir dir;
        // Only the executable is copied, so nothing else lies beside it in the new folder.
        const QString copy = dir.filePath(u"velmora"_s);
        QVERIFY(QFile::copy(u"" VELMORA_HOST_PATH ""_s, copy));
        QFile::setPermissions(copy, QFile::permissions(copy) | QFileDevice::ExeOwner);
        const auto run = runHost(copy, {});
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.err.startsWith(u"velmora: cannot load"_s), qPrintable(run.err));
    }

    void windowThatCannotBeCreated_exitsOne()
    {
        auto environment = QProcessEnvironment::systemEnvironment();
        // The fake engine reads this in viewShowWindow and returns 0, after it has already printed
        // its window line.
        environment.insert(u"FAKE_ENGINE_FAIL_WINDOW"_s, u"1"_s);
        const auto run = runHost(u"" FAKE_HOST_DIR "/velmora"_s, {}, environment);
        QCOMPARE(run.exitCode, 1);
        QVERIFY(run.err.contains(u"cannot create the window"_s));
    }

    void appLibrary_servesEveryVersionUpToItsOwn_andTheDpiBeforeAnyEngine()
    {
        QLibrary library(u"" VELMORA_APP_PATH ""_s);
        QVERIFY2(library.load(), qPrintable(library.errorString()));
        const auto getApi = reinterpret_cast<VelmoraEmbedderApiGetter>(
            library.resolve(VELMORA_EMBEDDER_API_SYMBOL));
        QVERIFY(getApi);
        // The two calls probe just outside the accepted range, below version 1 and above the
        // library's own.
        QVERIFY(!getApi(0));
        QVERIFY(!getApi(VELMORA_EMBEDDER_API_VERSION + 1));
        // A host built for version 1 is served the same, longer table.
        const VelmoraEmbedderApi* older = getApi(1);
        QVERIFY(older);
        // Both versions get the same pointer. An older host can read the longer table only while
        // the fields it knows keep their places at the front.
        QCOMPARE(older, getApi(VELMORA_EMBEDDER_API_VERSION));
        QCOMPARE(older->version, uint32_t{VELMORA_EMBEDDER_API_VERSION});
        QVERIFY(older->struct_size >= sizeof(VelmoraEmbedderApi));
        // A Windows host scales its window before any engine exists.
        QCOMPARE(older->monitor_get_dpi(0), uint32_t{96});
        QVERIFY(older->resync_output_streams && older->plugin_registrar_register);
    }

    // What a start without a request never uses comes in libraries of their own, loaded when
    // first needed: the application library must not pull them in at its own load.
    void appLibrary_needsNoLibraryThatALaterUseLoads()
    {
        // readelf lists the libraries that this one names itself, without loading it; what those
        // pull in in turn is not shown.
        QProcess readelf;
        readelf.start(u"readelf"_s, {u"--dynamic"_s, u"" VELMORA_APP_PATH ""_s});
        QVERIFY(readelf.waitForFinished(30'000));
        const QString dynamic = QString::fromUtf8(readelf.readAllStandardOutput());
        // This comes first because empty output, say from a failed readelf, would pass all the
        // checks for absence below.
        QVERIFY2(dynamic.contains(u"libQt6Core"_s), qPrintable(dynamic));
        for (const auto library :
             {u"libQt6Network", u"libQt6Svg", u"libcrypto", u"libssl", u"libQt6Pdf"})
            QVERIFY2(!dynamic.contains(library), qPrintable(dynamic));
    }

    void realApp_offscreen_paintsAFrameAndExitsZeroWhenClosed()
    {
        auto environment = QProcessEnvironment::systemEnvironment();
        // The offscreen platform lets the application paint without a display server.
        environment.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
        environment.insert(u"VELMORA_EXIT_AFTER_FIRST_FRAME"_s, u"1"_s);
        // Nothing listens here: the app must still start and close cleanly.
        environment.insert(u"VELMORA_API_BASE_URL"_s, u"http://127.0.0.1:1"_s);
        const auto run = runHost(u"" VELMORA_HOST_PATH ""_s, {u"a"_s, u"b"_s}, environment);
        // On failure this prints the host's error output, which a plain comparison of the exit
        // code would not show.
        QVERIFY2(run.exitCode == 0, qPrintable(run.err));
        QVERIFY(run.out.contains(u"velmora: first frame"_s));
    }
};

VELMORA_GUILESS_TEST(TestHost)
#include "tst_host.moc"
