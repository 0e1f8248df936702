#include "core/security/process_dumping.h"
#include "test_registry.h"

#include <QtTest>

#ifdef Q_OS_LINUX
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

using namespace velmora;

namespace {

#ifdef Q_OS_LINUX
// Applies `dumping` in a child process (this one stays as it is) and returns whether the child
// could then be core-dumped, as the kernel sees it; -1 when the child could not be run.
int dumpableAfter(ProcessDumping dumping)
{
    const pid_t child = fork();
    if (child == 0) {
        // Only calls that are safe after fork() in a threaded process.
        const bool applied = applyProcessDumping(dumping);
        _exit(applied ? prctl(PR_GET_DUMPABLE) : 2);
    }
    if (child < 0)
        return -1;
    int status = 0;
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}
#endif

} // namespace

class TestProcessDumping : public QObject {
    Q_OBJECT

private slots:
    void build_forbidsDumpingInReleaseBuildsOnly()
    {
#ifdef NDEBUG
        QCOMPARE(buildProcessDumping(), ProcessDumping::Forbidden);
#else
        QCOMPARE(buildProcessDumping(), ProcessDumping::Allowed);
#endif
    }

    void apply_setsWhetherTheKernelMayDumpTheProcess_data()
    {
        QTest::addColumn<ProcessDumping>("dumping");
        QTest::addColumn<int>("dumpable");
        QTest::newRow("forbidden (release)") << ProcessDumping::Forbidden << 0;
        QTest::newRow("allowed (debug)") << ProcessDumping::Allowed << 1;
    }
    void apply_setsWhetherTheKernelMayDumpTheProcess()
    {
#ifdef Q_OS_LINUX
        QFETCH(ProcessDumping, dumping);
        QFETCH(int, dumpable);
        QCOMPARE(prctl(PR_GET_DUMPABLE), 1); // as the test runner started this process
        QCOMPARE(dumpableAfter(dumping), dumpable);
#else
        QSKIP("Dumpability is a Linux process attribute");
#endif
    }
};

VELMORA_APPLESS_TEST(TestProcessDumping)
#include "tst_process_dumping.moc"
