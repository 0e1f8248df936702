#include "shared/locale/toolkit_translation.h"
#include "shared/widgets/app_text_field.h"
#include "test_registry.h"
#include "themed_application.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTranslator>
#include <QtTest>

using namespace velmora;
using namespace Qt::StringLiterals;

namespace {

// The entries of an open menu as a person reads them, without the shortcut shown beside each.
QStringList menuEntries(const QMenu& menu)
{
    QStringList entries;
    for (const QAction* action : menu.actions()) {
        if (!action->isSeparator() && action->isVisible())
            entries.append(action->text().section(u'\t', 0, 0));
    }
    return entries;
}

} // namespace

// Qt's own texts read Turkish as the application starts, with the catalogue it ships.
class TestToolkitTranslation : public QObject {
    Q_OBJECT

    QTranslator* m_translator = nullptr;

private slots:
    void initTestCase()
    {
        testing::applyThemeForTest();
        m_translator = installToolkitTranslation(*qApp, qEnvironmentVariable("VELMORA_DATA_DIR"));
        QVERIFY(m_translator);
    }

    // Other tests of the program read Qt's English texts.
    void cleanupTestCase() { delete m_translator; }

    void textFieldMenu_readsTurkish_data()
    {
        QTest::addColumn<int>("maxLines");
        QTest::newRow("one-line field") << 1;
        QTest::newRow("multi-line field") << 4;
    }

    // A right click on a text field opens the toolkit's menu of editing commands.
    void textFieldMenu_readsTurkish()
    {
        QFETCH(int, maxLines);
        QWidget window;
        auto* field = new AppTextField({.label = u"Başlık"_s, .maxLines = maxLines}, &window);
        field->resize(360, field->sizeHint().height());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        field->setText(u"Su kesintisi"_s);
        QWidget* editor = field->editor();
        auto* multi = qobject_cast<QPlainTextEdit*>(editor);
        QWidget* clicked = multi ? multi->viewport() : editor;

        // What the window system makes of a right click there.
        const QPoint at = clicked->rect().center();
        QContextMenuEvent rightClick(QContextMenuEvent::Mouse, at, clicked->mapToGlobal(at));
        QCoreApplication::sendEvent(clicked, &rightClick);
        QTRY_VERIFY(qobject_cast<QMenu*>(QApplication::activePopupWidget()));
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        // As the catalogue words them, with the marks of their access keys.
        const QStringList expected = {u"&Geri al"_s,  u"&Yinele"_s, u"Ke&s"_s,      u"&Kopyala"_s,
                                      u"Ya&pıştır"_s, u"Sil"_s,     u"Tümünü Seç"_s};
        QCOMPARE(menuEntries(*menu), expected);
        menu->close();
    }

    // The file dialog's type column: texts the toolkit's catalogue lacks read Turkish too, and
    // those it has stay its own.
    void fileTypes_readTurkish_data()
    {
        QTest::addColumn<QString>("context");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("shown");
        QTest::newRow("folder") << u"QAbstractFileIconProvider"_s << u"Folder"_s << u"Klasör"_s;
        QTest::newRow("drive") << u"QAbstractFileIconProvider"_s << u"Drive"_s << u"Sürücü"_s;
        QTest::newRow("from the catalogue") << u"QLineEdit"_s << u"&Undo"_s << u"&Geri al"_s;
        QTest::newRow("unknown stays")
            << u"QAbstractFileIconProvider"_s << u"Volume"_s << u"Volume"_s;
    }
    void fileTypes_readTurkish()
    {
        QFETCH(QString, context);
        QFETCH(QString, source);
        QFETCH(QString, shown);
        QCOMPARE(QCoreApplication::translate(context.toLatin1().constData(),
                                             source.toLatin1().constData()),
                 shown);
    }
};

VELMORA_TEST(TestToolkitTranslation)
#include "tst_toolkit_translation.moc"
