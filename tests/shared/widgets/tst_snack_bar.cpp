#include "shared/widgets/snack_bar.h"
#include "test_registry.h"
#include "themed_application.h"

#include <QAccessible>
#include <QLabel>
#include <QtTest>

using namespace velmora;
using namespace Qt::StringLiterals;

class TestSnackBar : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { testing::applyThemeForTest(); }

    void show_floatsAtTheBottomAndAnnouncesItself()
    {
        QWidget window;
        window.resize(1280, 720);
        window.show();
        SnackBar* bar =
            showSnackBar(&window, u"Tahsilat kaydedildi."_s, {.kind = SnackBarKind::Success});
        QVERIFY(bar->isVisible());
        QCOMPARE(bar->findChild<QLabel*>(u"snackBarText"_s)->text(), u"Tahsilat kaydedildi."_s);
        QVERIFY(bar->width() <= SnackBar::kMaxWidth);
        QCOMPARE(bar->geometry().bottom() + 1, 720 - SnackBar::kBottomMargin);
        QCOMPARE(bar->x(), (1280 - bar->width()) / 2);
        QVERIFY(!bar->hasFocus());
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(bar);
        QCOMPARE(accessible->role(), QAccessible::AlertMessage);
        QCOMPARE(accessible->text(QAccessible::Name), u"Tahsilat kaydedildi."_s);
    }

    void text_withMarkup_showsAsPlainText()
    {
        QWidget window;
        window.resize(800, 600);
        window.show();
        const QString markup = u"<b>Kalın</b> <img src=\"file:///etc/hostname\">"_s;
        SnackBar* bar = showSnackBar(&window, markup, {.kind = SnackBarKind::Error});
        auto* text = bar->findChild<QLabel*>(u"snackBarText"_s);
        QCOMPARE(text->text(), markup);
        QCOMPARE(text->textFormat(), Qt::PlainText);
    }

    void hidesItselfAfterItsDuration()
    {
        QWidget window;
        window.resize(800, 600);
        window.show();
        QPointer<SnackBar> bar = showSnackBar(&window, u"Kaydedildi."_s, {.durationMs = 30});
        QVERIFY(bar);
        QTRY_VERIFY(!bar);
    }

    void aNewMessage_replacesTheShownOne()
    {
        QWidget window;
        window.resize(800, 600);
        window.show();
        QPointer<SnackBar> first = showSnackBar(&window, u"Birinci"_s);
        SnackBar* second = showSnackBar(&window, u"İkinci"_s, {.kind = SnackBarKind::Error});
        QTRY_VERIFY(!first);
        QCOMPARE(window.findChildren<SnackBar*>(), QList<SnackBar*>{second});
    }

    void action_runsAndClosesTheBar()
    {
        QWidget window;
        window.resize(800, 600);
        window.show();
        int undone = 0;
        QPointer<SnackBar> bar = showSnackBar(
            &window, u"Silindi."_s, {.actionLabel = u"Geri al"_s, .onAction = [&] { ++undone; }});
        QTest::mouseClick(bar->findChild<QWidget*>(u"snackBarAction"_s), Qt::LeftButton);
        QCOMPARE(undone, 1);
        QTRY_VERIFY(!bar);
    }
};

VELMORA_TEST(TestSnackBar)
#include "tst_snack_bar.moc"
