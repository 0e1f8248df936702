#include "core/files/file_picker.h"
#include "core/files/file_picker_error.h"
#include "core/files/file_size_limits.h"
#include "plugins/qt_file_dialogs.h"
#include "test_registry.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QtTest>

using namespace velmora;
using namespace Qt::StringLiterals;

namespace {

QFileDialog* openDialog()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* dialog = qobject_cast<QFileDialog*>(widget); dialog && dialog->isVisible())
            return dialog;
    return nullptr;
}

} // namespace

class TestQtFileDialogs : public QObject {
    Q_OBJECT

private slots:
    void openDialog_showsTheTitleAndFilterWithoutBlockingAndReportsTheChoice()
    {
        QTemporaryDir folder;
        QFile file(folder.filePath(u"logo.png"_s));
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write("png") == 3);
        file.close();
        QWidget window;
        window.show();
        FilePicker picker(std::make_shared<QtFileDialogs>([&window] { return &window; }));

        auto chosen = picker.pickFile({u"png"_s, u"jpg"_s});
        QVERIFY(!chosen.isFinished()); // open() returned: the caller waits on the future
        QTRY_VERIFY(openDialog());
        QFileDialog* dialog = openDialog();
        QCOMPARE(dialog->windowTitle(), u"Select File"_s);
        QCOMPARE(dialog->fileMode(), QFileDialog::ExistingFile);
        QCOMPARE(dialog->nameFilters(), QStringList(u"Files (*.png,*.jpg) (*.png *.jpg)"_s));
        dialog->setDirectory(folder.path());
        dialog->selectFile(file.fileName());
        // Protected in QFileDialog; the virtual call still runs its own accept().
        static_cast<QDialog*>(dialog)->accept();
        QTRY_VERIFY(chosen.isFinished());
        QCOMPARE(chosen.result()->name(), u"logo.png"_s);
        const QFuture<QByteArray> read =
            chosen.result()->readAsBytes(file_size_limits::kReceiptBytes);
        QTRY_VERIFY(read.isFinished());
        QCOMPARE(read.result(), QByteArray("png"));
    }

    void saveDialog_offersTheNameAndConfirmsOverwriting()
    {
        QTemporaryDir folder;
        FilePicker picker(std::make_shared<QtFileDialogs>([] { return nullptr; }));
        auto saved = picker.saveFile("PK", u"rapor.xlsx"_s);
        QTRY_VERIFY(openDialog());
        QFileDialog* dialog = openDialog();
        QCOMPARE(dialog->windowTitle(), u"Excel raporunu kaydet"_s);
        QCOMPARE(dialog->acceptMode(), QFileDialog::AcceptSave);
        QCOMPARE(dialog->defaultSuffix(), u"xlsx"_s);
        QVERIFY(!dialog->testOption(QFileDialog::DontConfirmOverwrite));
        const QString target = folder.filePath(u"rapor.xlsx"_s);
        dialog->selectFile(target);
        // Protected in QFileDialog; the virtual call still runs its own accept().
        static_cast<QDialog*>(dialog)->accept();
        QTRY_VERIFY(saved.isFinished());
        QCOMPARE(saved.result(), QUrl::fromLocalFile(target));
    }

    void closingOrLosingTheDialog_countsAsCancelled()
    {
        FilePicker picker(std::make_shared<QtFileDialogs>([] { return nullptr; }));
        auto rejected = picker.pickFiles({u"pdf"_s});
        QTRY_VERIFY(openDialog());
        openDialog()->reject();
        QTRY_VERIFY(rejected.isFinished());
        QVERIFY(rejected.result().isEmpty());

        auto window = std::make_unique<QWidget>();
        window->show();
        FilePicker overWindow(std::make_shared<QtFileDialogs>([&window] { return window.get(); }));
        auto lost = overWindow.pickFile({u"pdf"_s});
        QTRY_VERIFY(openDialog());
        window.reset(); // the dialog goes with its window, unanswered
        QTRY_VERIFY(lost.isFinished());
        QCOMPARE(lost.result(), std::nullopt);
    }

    void refusedSaveName_failsWithoutADialog()
    {
        QtFileDialogs dialogs([] { return nullptr; });
        auto refused = dialogs.showDialog({.kind = FileDialogRequest::Kind::Save,
                                           .defaultFileName = u"a/b.xlsx"_s,
                                           .title = u"Excel raporunu kaydet"_s,
                                           .type = file_picker_rules::FileType::Any,
                                           .allowedExtensions = {},
                                           .allowMultiple = false,
                                           .confirmOverwrite = true});
        QVERIFY(refused.isFinished());
        QVERIFY_THROWS_EXCEPTION(FilePickerError, refused.waitForFinished());
        QVERIFY(!openDialog());
    }
};

VELMORA_TEST(TestQtFileDialogs)
#include "tst_qt_file_dialogs.moc"
