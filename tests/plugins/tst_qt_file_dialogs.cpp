/*
 * Drives FilePicker over QtFileDialogs and plays the user itself. A request returns a future; the
 * test finds the visible dialog among the application's top-level widgets, inspects it, then
 * accepts, rejects or destroys it and polls until the future has finished. The function given to
 * QtFileDialogs supplies the window for a dialog, or null for none. Dialogs are found by type and
 * visibility alone, so a test has to end its dialog before another one is looked for.
 */
#include "core/files/file_picker.h"
#include "core/files/file_picker_error.h"
#include "core/files/file_size_limits.h"
#include "painted_text.h"
#include "plugins/qt_file_dialogs.h"
#include "shared/locale/toolkit_translation.h"
#include "test_registry.h"
#include "themed_application.h"

#include <memory>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTranslator>
#include <QTreeView>
#include <QtTest>

using namespace velmora;
using namespace Qt::StringLiterals;

namespace {

// Returns the first visible file dialog, or null when there is none, so it serves both as a
// condition to poll and as proof that no dialog came up. Hidden ones are passed over, because an
// answered dialog may exist for a while after it closes.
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
        // Closing flushes the buffered bytes to disk, where the picked file is read from later.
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
        // Qt takes the patterns from the last pair of parentheses, separated by spaces. The first
        // pair, with commas, is only part of the label.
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
        // Qt appends this suffix to a typed name that has none: "rapor" would become "rapor.xlsx".
        QCOMPARE(dialog->defaultSuffix(), u"xlsx"_s);
        // Only the option is checked: the target does not exist, so accept() has nothing to ask
        // about. With a file there, Qt's modal question would hold up accept() until someone
        // answered it.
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
        // Cancelling is a normal result and not an exception: an empty list for several files, and
        // nullopt for the single file below.
        QVERIFY(rejected.result().isEmpty());

        // Held by pointer so that the window can be destroyed while its dialog is still open.
        auto window = std::make_unique<QWidget>();
        window->show();
        FilePicker overWindow(std::make_shared<QtFileDialogs>([&window] { return window.get(); }));
        auto lost = overWindow.pickFile({u"pdf"_s});
        QTRY_VERIFY(openDialog());
        window.reset(); // the dialog goes with its window, unanswered
        QTRY_VERIFY(lost.isFinished());
        QCOMPARE(lost.result(), std::nullopt);
    }

    // With the catalogue the application ships, Qt's dialog reads Turkish.
    void dialog_readsTurkishWithTheShippedCatalogue()
    {
        // Installed before the dialog is built, because the dialog takes its texts while it is set
        // up. A QTranslator removes itself from the application when destroyed, so the catalogue
        // is gone again after this test.
        const std::unique_ptr<QTranslator> turkish(
            installToolkitTranslation(*qApp, qEnvironmentVariable("VELMORA_DATA_DIR")));
        QVERIFY(turkish);
        FilePicker picker(std::make_shared<QtFileDialogs>([] { return nullptr; }));
        auto chosen = picker.pickFile({u"png"_s});
        QTRY_VERIFY(openDialog());
        QFileDialog* dialog = openDialog();
        // These object names belong to Qt's own widget dialog. A platform's native dialog would
        // have no such children, and findChild would return null.
        QCOMPARE(dialog->findChild<QLabel*>(u"lookInLabel"_s)->text(), u"Arama konumu:"_s);
        // The ampersand marks the shortcut letter and is part of the text that text() returns.
        QCOMPARE(dialog->findChild<QLabel*>(u"fileNameLabel"_s)->text(), u"Dosya a&dı:"_s);
        QCOMPARE(dialog->findChild<QLabel*>(u"fileTypeLabel"_s)->text(), u"Dosyaların türü:"_s);
        auto* buttons = dialog->findChild<QDialogButtonBox*>();
        QCOMPARE(buttons->button(QDialogButtonBox::Open)->text(), u"&Aç"_s);
        QCOMPARE(buttons->button(QDialogButtonBox::Cancel)->text(), u"İptal"_s);
        QStringList headings;
        const QHeaderView* header = dialog->findChild<QTreeView*>()->header();
        for (int column = 0; column < header->count(); ++column)
            headings.append(header->model()->headerData(column, Qt::Horizontal).toString());
        QCOMPARE(headings, QStringList({u"Ad"_s, u"Boyut"_s, u"Tür"_s, u"Değiştirilme Tarihi"_s}));
        // Ends the request, so that the next test does not find this dialog in place of its own.
        dialog->reject();
        QTRY_VERIFY(chosen.isFinished());
    }

    // The list of files under the house theme: its headings are read on the dialog's surface,
    // not on the accent, and every column shows its heading and values whole, side by side.
    void detailView_readsAsANormalDialog_data()
    {
        QTest::addColumn<ThemeMode>("mode");
        QTest::newRow("light") << ThemeMode::Light;
        QTest::newRow("dark") << ThemeMode::Dark;
    }

    // Goes in three stages: wait until the model is filled, compare each column's width with the
    // texts it holds, then measure the contrast in a picture of the header. Widths checked before
    // the details arrive would say nothing about the real values.
    void detailView_readsAsANormalDialog()
    {
        QFETCH(ThemeMode, mode);
        testing::applyThemeForTest(mode);
        const std::unique_ptr<QTranslator> turkish(
            installToolkitTranslation(*qApp, qEnvironmentVariable("VELMORA_DATA_DIR")));
        QTemporaryDir folder;
        QVERIFY(QDir(folder.path()).mkdir(u"Arşiv"_s));
        // Both extensions are among those asked for below, so with the folder the list comes to
        // three rows.
        for (const QString& name : {u"makbuz-mart-2026.pdf"_s, u"dekont.png"_s}) {
            QFile file(folder.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write(QByteArray(2048, 'x')) == 2048);
        }
        QWidget window;
        window.resize(1280, 720);
        window.show();
        FilePicker picker(std::make_shared<QtFileDialogs>([&window] { return &window; }));
        auto chosen = picker.pickFile({u"pdf"_s, u"png"_s});
        QTRY_VERIFY(openDialog());
        QFileDialog* dialog = openDialog();
        dialog->setDirectory(folder.path());
        auto* details = dialog->findChild<QTreeView*>();
        QHeaderView* header = details->header();
        // Looks the index up afresh on each call, under the folder now shown, because rows can
        // move while the model loads and sorts.
        const auto cell = [details](int row, int column) {
            return details->model()->index(row, column, details->rootIndex());
        };
        // The folder is read on a thread of the model's: its rows, then each one's details.
        QTRY_VERIFY(details->isVisible() && details->model()->rowCount(details->rootIndex()) == 3);
        // Folders sort first and show no size, so row 0 is awaited by its type. Rows 1 and 2 are
        // the files, awaited by size, and the last one by its date as well.
        QTRY_VERIFY(
            !cell(0, 2).data().toString().isEmpty() && !cell(1, 1).data().toString().isEmpty()
            && !cell(2, 1).data().toString().isEmpty() && !cell(2, 3).data().toString().isEmpty());

        const QFontMetrics headingFont(header->font());
        const QFontMetrics cellFont(details->font());
        // A text shows whole in a column at least its width wide and the style's margins: four
        // pixels on either side of a heading, three of a value.
        const auto neededBy = [&](int column) {
            const QString heading = header->model()->headerData(column, Qt::Horizontal).toString();
            int needed = headingFont.horizontalAdvance(heading) + 8;
            for (int row = 0; row < 3; ++row) {
                const int icon = cell(row, column).data(Qt::DecorationRole).isNull()
                                     ? 0
                                     : details->iconSize().width() + 4;
                // For example, a heading 60 pixels wide asks for 68, and a value 100 wide beside a
                // 16-pixel icon asks for 100 + 20 + 6 = 126, so the column needs 126.
                needed =
                    qMax(needed, cellFont.horizontalAdvance(cell(row, column).data().toString())
                                     + icon + 6);
            }
            return needed;
        };
        // Polled, since a resize that follows the data may still be waiting in the event loop. The
        // needed width is worked out again on each try.
        for (int column = 0; column < header->count(); ++column)
            QTRY_VERIFY2(header->sectionSize(column) >= neededBy(column),
                         qPrintable(u"column %1: %2 for %3"_s.arg(column)
                                        .arg(header->sectionSize(column))
                                        .arg(neededBy(column))));

        const QImage headings = header->grab().toImage();
        for (int column = 0; column < header->count(); ++column) {
            // For a section at 100 that is 80 wide, in a picture 24 high, the rectangle covers x
            // 102 to 176 and y 3 to 20.
            const int left = header->sectionViewportPosition(column);
            // Inside the section's own edges and dividing lines.
            const QRect inside(left + 2, 3, header->sectionSize(column) - 5, headings.height() - 6);
            const testing::PaintedText seen =
                testing::measurePaintedText(headings, inside.topLeft(), inside);
            QVERIFY2(seen.contrast >= kReadableContrast,
                     qPrintable(u"column %1: "_s.arg(column) + seen.text.name() + u" on "_s
                                + seen.fill.name()));
        }
        // All the sections together fit the visible width, so no column has to be scrolled to.
        QVERIFY(header->length() <= header->viewport()->width());
        dialog->reject();
        QTRY_VERIFY(chosen.isFinished());
    }

    void refusedSaveName_failsWithoutADialog()
    {
        // Calls the dialogs directly, without a FilePicker, so the refusal of a name with a path
        // separator is their own.
        QtFileDialogs dialogs([] { return nullptr; });
        auto refused = dialogs.showDialog({.kind = FileDialogRequest::Kind::Save,
                                           .defaultFileName = u"a/b.xlsx"_s,
                                           .title = u"Excel raporunu kaydet"_s,
                                           .type = file_picker_rules::FileType::Any,
                                           .allowedExtensions = {},
                                           .allowMultiple = false,
                                           .confirmOverwrite = true});
        // Checked without polling: the refusal is already in the future when showDialog returns.
        QVERIFY(refused.isFinished());
        // waitForFinished() rethrows the exception stored in the future.
        QVERIFY_THROWS_EXCEPTION(FilePickerError, refused.waitForFinished());
        QVERIFY(!openDialog());
    }
};

VELMORA_TEST(TestQtFileDialogs)
#include "tst_qt_file_dialogs.moc"
