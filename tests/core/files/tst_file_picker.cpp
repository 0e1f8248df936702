/*
 * Drives FilePicker and PickedFile against a fake dialog service and real files in a temporary
 * folder. A picker call returns a future and leaves a request in the fake; the test answers it
 * with choose, cancel or fail, then runs the event loop until the future is finished. Refused
 * arguments and an absent platform service come back through the same futures, and failureOf turns
 * them into text. Files are changed, removed or made too large between the steps to pin down when
 * bytes are read and on which thread the outcome lands.
 */
#include "core/files/file_picker.h"
#include "core/files/file_picker_error.h"
#include "core/files/file_size_limits.h"
#include "core/files/file_too_large_error.h"
#include "core/platform/platform_registry.h"
#include "fake_file_dialogs.h"
#include "test_registry.h"

#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QtTest>

using namespace velmora;
using namespace velmora::testing;
using namespace Qt::StringLiterals;

namespace {

// The failure text of a settled future, or nothing when it holds a value.
template <typename T> QString failureOf(QFuture<T> future)
{
    // Reads settle on this thread's event loop: it has to run for them.
    if (!QTest::qWaitFor([&future] { return future.isFinished(); }, stretched(5000)))
        return u"not settled"_s;
    // The future is already finished, so this does not block; it is called because it rethrows a
    // stored exception for any T. Only FilePickerError and types derived from it become text, and
    // any other exception leaves the function.
    try {
        future.waitForFinished();
    } catch (const FilePickerError& error) {
        return error.message();
    }
    return {};
}

// Gives the path back only when every byte was accepted, so an empty string means the setup
// failed. Opening with WriteOnly truncates, which lets a test rewrite a file in place.
QString writtenFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return {};
    return path;
}

// A file that cannot be opened reads as empty, so compare the outcome with non-empty content.
QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestFilePicker : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        // Runs before every test function and every data row, so the recorded requests start out
        // empty each time.
        m_dialogs = std::make_shared<FakeFileDialogs>();
        QVERIFY(m_folder.isValid());
    }

    void cancelling_givesNothingInEveryOperation()
    {
        FilePicker picker(m_dialogs);
        auto several = picker.pickFiles({u"pdf"_s});
        // Answers the dialog opened by the call above. A cancelled pick of several files is an
        // empty list, while the single pick and the save give nullopt.
        m_dialogs->cancel();
        QTRY_VERIFY(several.isFinished());
        QVERIFY(several.result().isEmpty());

        auto one = picker.pickFile({u"png"_s});
        m_dialogs->cancel();
        QTRY_VERIFY(one.isFinished());
        QCOMPARE(one.result(), std::nullopt);

        const QString target = m_folder.filePath(u"rapor.xlsx"_s);
        auto saved = picker.saveFile("PK", u"rapor.xlsx"_s);
        m_dialogs->cancel();
        QTRY_VERIFY(saved.isFinished());
        QCOMPARE(saved.result(), std::nullopt);
        // The folder is shared by all tests of this object, so this relies on no earlier test
        // having written rapor.xlsx there.
        QVERIFY(!QFile::exists(target));
    }

    void pickedFiles_areNamedByTheirLastComponentAndReadOnlyWhenAsked()
    {
        const QString logo = writtenFile(m_folder.filePath(u"Firma Logo.PNG"_s), "first");
        const QString second = writtenFile(m_folder.filePath(u"b.jpg"_s), "second");
        QVERIFY(!logo.isEmpty() && !second.isEmpty());
        FilePicker picker(m_dialogs);

        auto chosen = picker.pickFiles({u"png"_s, u"jpg"_s});
        // The request is already recorded when pickFiles returns, so it can be inspected before
        // the dialog is answered.
        QCOMPARE(m_dialogs->requests.constLast().allowMultiple, true);
        QCOMPARE(m_dialogs->requests.constLast().allowedExtensions,
                 QStringList({u"png"_s, u"jpg"_s}));
        m_dialogs->choose({logo, second});
        QTRY_VERIFY(chosen.isFinished());
        const QList<PickedFile> files = chosen.result();
        QCOMPARE(files.size(), 2);
        QCOMPARE(files.at(0).name(), u"Firma Logo.PNG"_s);
        QCOMPARE(files.at(0).uri(), QUrl::fromLocalFile(logo));
        QCOMPARE(files.at(1).name(), u"b.jpg"_s);

        // Nothing was read when the file was chosen: what is there when asked is what is read.
        QVERIFY(writtenFile(logo, "changed after choosing") == logo);
        const QFuture<QByteArray> read = files.at(0).readAsBytes(file_size_limits::kReceiptBytes);
        QTRY_VERIFY(read.isFinished());
        QCOMPARE(read.result(), QByteArray("changed after choosing"));
        QVERIFY(QFile::remove(second));
        // The missing file has to be reported through the future: an exception thrown by
        // readAsBytes itself would not reach failureOf.
        QVERIFY(!failureOf(files.at(1).readAsBytes(file_size_limits::kReceiptBytes)).isEmpty());
    }

    // A file above the caller's limit is refused with the sentence the user sees, at once: the
    // refusal is ready before the call returns, so nothing of the file was read.
    void readAsBytes_aboveTheCallersLimit_isRefusedUnread_data()
    {
        QTest::addColumn<qint64>("limit");
        QTest::addColumn<qint64>("size");
        QTest::addColumn<QString>("message");
        // One byte over is the smallest size that must be refused.
        QTest::newRow("logo of 3 MB and a byte")
            << file_size_limits::kLogoBytes << file_size_limits::kLogoBytes + 1
            << u"Dosya çok büyük. En fazla 3 MB boyutunda bir dosya seçin."_s;
        // The cast comes before the shift because 4 << 30 does not fit an int. The result,
        // 4294967296, is 0 when cut to 32 bits, so a size held in a narrower type would slip under
        // the limit.
        QTest::newRow("receipt of 4 GiB")
            << file_size_limits::kReceiptBytes << (qint64(4) << 30)
            << u"Dosya çok büyük. En fazla 10 MB boyutunda bir dosya seçin."_s;
        // With 1024 bytes to a KB, 1500 bytes are about 1.46 KB and the sentence says 2: the limit
        // is shown rounded up to a whole unit.
        QTest::newRow("report limit of 1500 bytes")
            << qint64(1500) << qint64(1501)
            << u"Dosya çok büyük. En fazla 2 KB boyutunda bir dosya seçin."_s;
    }

    void readAsBytes_aboveTheCallersLimit_isRefusedUnread()
    {
        QFETCH(qint64, limit);
        QFETCH(qint64, size);
        QFETCH(QString, message);
        // A sparse file: as large as it says, without the disk space.
        QFile large(m_folder.filePath(u"dekont.pdf"_s));
        QVERIFY(large.open(QIODevice::WriteOnly));
        QVERIFY(large.resize(size));
        large.close();
        const QFuture<QByteArray> read = PickedFile::fromPath(large.fileName()).readAsBytes(limit);
        // Must stay a plain check: a waiting one would run the event loop and also accept a
        // refusal that arrives later.
        QVERIFY(read.isFinished());
        try {
            read.result();
            QFAIL("the file was read");
        } catch (const FileTooLargeError& error) {
            QCOMPARE(error.message(), message);
            QCOMPARE(error.limitBytes(), limit);
        }
    }

    // The limit itself is allowed, and reading it leaves the window's thread running: a timer
    // keeps firing while the file is read.
    void readAsBytes_ofALargeAllowedFile_keepsTheUiThreadRunning()
    {
        // 96 MiB, or 100663296 bytes, used both as the size and as the limit, so a limit compared
        // with >= would refuse the file.
        constexpr qint64 kSize = qint64(96) << 20;
        QFile large(m_folder.filePath(u"rapor.xlsx"_s));
        QVERIFY(large.open(QIODevice::WriteOnly));
        QVERIFY(large.resize(kSize));
        large.close();

        QFuture<QByteArray> read;
        int ticksWhileReading = 0;
        QTimer ticker;
        ticker.setInterval(1);
        // The timer can fire only while the event loop runs, which first happens in the wait
        // below, after read has been assigned. If readAsBytes did its work on this thread before
        // returning, read would be finished by the first tick and the count would stay 0.
        connect(&ticker, &QTimer::timeout, this, [&] {
            if (!read.isFinished())
                ++ticksWhileReading;
        });
        ticker.start();
        read = PickedFile::fromPath(large.fileName()).readAsBytes(kSize);
        QTRY_VERIFY_WITH_TIMEOUT(read.isFinished(), 30000);
        ticker.stop();
        QCOMPARE(read.result().size(), kSize);
        QVERIFY(ticksWhileReading > 0);
    }

    // Reading and writing happen on workers, but their outcome arrives on the thread that asked:
    // the screens' continuations run where a future settles, and must not run on a worker.
    void readAndSave_settleOnTheCallingThread()
    {
        const QString logo = writtenFile(m_folder.filePath(u"logo.png"_s), "png");
        QThread* settledOn = nullptr;
        QFuture<QByteArray> read =
            PickedFile::fromPath(logo).readAsBytes(file_size_limits::kLogoBytes);
        // No context object is passed, so the continuation runs on the thread that finishes the
        // future, and a worker doing that would show up in settledOn.
        read.then([&settledOn](QFuture<QByteArray>) { settledOn = QThread::currentThread(); });
        QTRY_VERIFY(settledOn);
        QCOMPARE(settledOn, QThread::currentThread());
        QCOMPARE(read.result(), QByteArray("png"));

        FilePicker picker(m_dialogs);
        // Still points to this thread from the read above; without the reset the next wait would
        // pass at once.
        settledOn = nullptr;
        auto saved = picker.saveFile("PK", u"rapor.xlsx"_s);
        // Attached before the dialog is answered, so the save cannot have settled yet.
        saved.then(
            [&settledOn](QFuture<std::optional<QUrl>>) { settledOn = QThread::currentThread(); });
        m_dialogs->choose({m_folder.filePath(u"rapor.xlsx"_s)});
        QTRY_VERIFY(settledOn);
        QCOMPARE(settledOn, QThread::currentThread());
        QCOMPARE(contentOf(m_folder.filePath(u"rapor.xlsx"_s)), QByteArray("PK"));
    }

    void pickFile_givesTheFirstChosenFileFromASingleFileDialog()
    {
        FilePicker picker(m_dialogs);
        auto chosen = picker.pickFile({u"png"_s, u"jpg"_s, u"jpeg"_s});
        // Refers into the fake's list, so make no further picker call while it is in use.
        const FileDialogRequest& request = m_dialogs->requests.constLast();
        QCOMPARE(request.kind, FileDialogRequest::Kind::Open);
        QCOMPARE(request.allowMultiple, false);
        QCOMPARE(request.title, std::nullopt);
        // Two paths answer a single-file dialog, and the first one wins. Neither file is created
        // here: the name comes from the path alone.
        m_dialogs->choose({u"/tmp/a.png"_s, u"/tmp/b.png"_s});
        QTRY_VERIFY(chosen.isFinished());
        QCOMPARE(chosen.result()->name(), u"a.png"_s);
    }

    void saveFile_replacesTheChosenFileAndGivesItsUri()
    {
        const QString target = writtenFile(m_folder.filePath(u"eski.xlsx"_s), "old content");
        FilePicker picker(m_dialogs);
        auto saved = picker.saveFile("new content", u"finans-ozeti.xlsx"_s);
        const FileDialogRequest& request = m_dialogs->requests.constLast();
        QCOMPARE(request.kind, FileDialogRequest::Kind::Save);
        QCOMPARE(request.defaultFileName, u"finans-ozeti.xlsx"_s);
        QCOMPARE(request.title, u"Excel raporunu kaydet"_s);
        QCOMPARE(request.confirmOverwrite, true);
        // The chosen file is eski.xlsx while the suggested name was finans-ozeti.xlsx, so the URI
        // shows that the dialog's answer decides the target.
        m_dialogs->choose({target});
        QTRY_VERIFY(saved.isFinished());
        QCOMPARE(saved.result(), QUrl::fromLocalFile(target));
        QCOMPARE(contentOf(target), QByteArray("new content"));
    }

    void refusedArguments_failBeforeAnyDialog_data()
    {
        QTest::addColumn<int>("operation");
        QTest::addColumn<QString>("message");
        QTest::newRow("pickFiles without extensions")
            << 0
            << u"If type is set to FileType.custom, allowedExtensions cannot be null or empty."_s;
        QTest::newRow("pickFile without extensions")
            << 1
            << u"If type is set to FileType.custom, allowedExtensions cannot be null or empty."_s;
        QTest::newRow("save name with a colon")
            << 2 << u"Reserved characters may not be used in file names."_s;
    }
    void refusedArguments_failBeforeAnyDialog()
    {
        QFETCH(int, operation);
        QFETCH(QString, message);
        FilePicker picker(m_dialogs);
        QString failure;
        // The row's code picks the call: 0 is pickFiles, 1 is pickFile and anything else is
        // saveFile.
        if (operation == 0)
            failure = failureOf(picker.pickFiles({}));
        else if (operation == 1)
            failure = failureOf(picker.pickFile({}));
        else
            failure = failureOf(picker.saveFile("x", u"a:b.xlsx"_s));
        // Only the beginning is compared, so a message may go on after the expected sentence.
        QVERIFY2(failure.startsWith(message), qPrintable(failure));
        QVERIFY(m_dialogs->requests.isEmpty());
    }

    void failures_reachTheCaller()
    {
        FilePicker picker(m_dialogs);
        auto chosen = picker.pickFile({u"png"_s});
        m_dialogs->fail(std::make_exception_ptr(FilePickerError(u"dialog broke"_s)));
        QTRY_VERIFY(chosen.isFinished());
        QCOMPARE(failureOf(chosen), u"dialog broke"_s);

        // A folder cannot be written as a file: the save fails instead of reporting a URI.
        auto saved = picker.saveFile("bytes", u"r.xlsx"_s);
        m_dialogs->choose({m_folder.path()});
        QTRY_VERIFY(saved.isFinished());
        QVERIFY(!failureOf(saved).isEmpty());
    }

    void withoutAPlatformService_everyOperationFailsWithItsText()
    {
        // The registry is empty and a temporary, gone after this statement, so the picker must not
        // refer to it later. Creating the picker still succeeds; the failure shows only when an
        // operation is called.
        FilePicker picker = FilePicker::from(PlatformRegistry());
        QCOMPARE(failureOf(picker.pickFiles({u"pdf"_s})),
                 u"pickFiles() has not been implemented."_s);
        QCOMPARE(failureOf(picker.pickFile({u"pdf"_s})), u"pickFile() has not been implemented."_s);
        QCOMPARE(failureOf(picker.saveFile({}, u"r.pdf"_s)),
                 u"saveFile() has not been implemented."_s);
    }

private:
    // Shared with the picker under test: the picker sends its requests to this object and the test
    // answers them through it.
    std::shared_ptr<FakeFileDialogs> m_dialogs;
    // Removed with its contents when the test object is destroyed, not between tests, so files
    // from earlier tests remain.
    QTemporaryDir m_folder;
};

VELMORA_GUILESS_TEST(TestFilePicker)
#include "tst_file_picker.moc"
