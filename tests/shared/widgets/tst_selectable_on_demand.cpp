#include "shared/widgets/selectable_on_demand.h"
#include "shared/widgets/token_label.h"
#include "test_registry.h"

#include <QAccessible>
#include <QClipboard>
#include <QGuiApplication>
#include <QtTest>
#include <QVBoxLayout>

using namespace velmora;
using namespace Qt::StringLiterals;

namespace {

const QString kWrappedValue =
    u"Enerjisa Başkent Elektrik Dağıtım A.Ş. — abone no 4002318876, sayaç 7710"_s;

// A wrapped value label the way a detail view shows one, in a window of the given width.
struct ValueWindow {
    QWidget window;
    TokenLabel* value;

    ValueWindow(const QString& text, int width, qreal pixelSize, bool selectableNow)
        : value(new TokenLabel(text, TokenLabel::Role::Primary, pixelSize, QFont::Normal))
    {
        auto* column = new QVBoxLayout(&window);
        column->setContentsMargins(10, 10, 10, 10);
        value->setWordWrap(true);
        if (selectableNow)
            value->setTextInteractionFlags(Qt::TextSelectableByMouse
                                           | Qt::TextSelectableByKeyboard);
        else
            makeSelectableOnDemand(value);
        column->addWidget(value);
        column->addStretch(1);
        window.resize(width, 300);
    }
};

} // namespace

// A value selectable from the first time a person reaches it, built without a text document
// until then: it looks, measures and reads the same as a label selectable from the start.
class TestSelectableOnDemand : public QObject {
    Q_OBJECT

private slots:
    void dragAcrossValue_selectsItAndCtrlCCopiesIt_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("one word") << u"34ABC123"_s;
        QTest::newRow("wrapped") << kWrappedValue;
    }
    void dragAcrossValue_selectsItAndCtrlCCopiesIt()
    {
        QFETCH(QString, text);
        ValueWindow shown(text, 260, 14, false);
        shown.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&shown.window));
        QLabel* value = shown.value;
        QGuiApplication::clipboard()->clear();

        QTest::mousePress(value, Qt::LeftButton, {}, QPoint(1, 3));
        QTest::mouseMove(value, QPoint(value->width() - 1, value->height() - 2));
        QTest::mouseRelease(value, Qt::LeftButton, {},
                            QPoint(value->width() - 1, value->height() - 2));
        QCOMPARE(value->selectedText(), text);
        QVERIFY(value->hasFocus());
        QTest::keyClick(value, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), text);
    }

    void valueReached_looksAndMeasuresAsOneSelectableFromTheStart_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("width");
        QTest::addColumn<qreal>("pixelSize");
        QTest::newRow("short, wide") << u"Elektrik"_s << 600 << 14.0;
        QTest::newRow("long, small type") << kWrappedValue << 300 << 13.0;
        QTest::newRow("long, wide") << kWrappedValue << 600 << 14.0;
        QTest::newRow("long, narrow") << kWrappedValue << 200 << 14.0;
        QTest::newRow("line breaks") << u"Ocak 2025\n1.234,56 ₺ · ödendi"_s << 300 << 14.0;
        QTest::newRow("surrounding blanks") << u"  Kadıköy  "_s << 300 << 14.0;
    }
    void valueReached_looksAndMeasuresAsOneSelectableFromTheStart()
    {
        QFETCH(QString, text);
        QFETCH(int, width);
        QFETCH(qreal, pixelSize);
        ValueWindow onDemand(text, width, pixelSize, false);
        ValueWindow fromStart(text, width, pixelSize, true);
        for (ValueWindow* shown : {&onDemand, &fromStart}) {
            shown->window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&shown->window));
        }
        const auto looks = [](ValueWindow& shown) {
            return std::tuple(shown.value->geometry(), shown.value->grab().toImage());
        };
        QCOMPARE(looks(onDemand), looks(fromStart));

        // The pointer reaches it: still the same, now selectable.
        QTest::mouseMove(onDemand.value, QPoint(2, 2));
        QTest::mousePress(onDemand.value, Qt::LeftButton, {}, QPoint(2, 2));
        QTest::mouseRelease(onDemand.value, Qt::LeftButton, {}, QPoint(2, 2));
        QCOMPARE(onDemand.value->textInteractionFlags(),
                 Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        QApplication::processEvents();
        QCOMPARE(looks(onDemand), looks(fromStart));
    }

    void valueBeforeAndAfterReached_readsTheSameToAssistiveTechnology()
    {
        ValueWindow shown(kWrappedValue, 300, 14, false);
        shown.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&shown.window));
        QAccessibleInterface* before = QAccessible::queryAccessibleInterface(shown.value);
        QCOMPARE(before->role(), QAccessible::StaticText);
        QCOMPARE(before->text(QAccessible::Name), kWrappedValue);
        QTest::mousePress(shown.value, Qt::LeftButton, {}, QPoint(2, 2));
        QTest::mouseRelease(shown.value, Qt::LeftButton, {}, QPoint(2, 2));
        QAccessibleInterface* after = QAccessible::queryAccessibleInterface(shown.value);
        QCOMPARE(after->role(), QAccessible::StaticText);
        QCOMPARE(after->text(QAccessible::Name), kWrappedValue);
    }
};

VELMORA_TEST(TestSelectableOnDemand)
#include "tst_selectable_on_demand.moc"
