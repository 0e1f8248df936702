#include "shared/theme/velmora_tokens.h"
#include "shared/widgets/token_label_spec.h"
#include "test_registry.h"
#include "themed_application.h"

#include <memory>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

using namespace velmora;
using namespace Qt::StringLiterals;

class TestTokenLabelSpec : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { testing::applyThemeForTest(); }

    void makeTokenLabel_showsTheTextInTheSpecsLook_data()
    {
        QTest::addColumn<TokenLabel::Role>("role");
        QTest::addColumn<qreal>("size");
        QTest::addColumn<QFont::Weight>("weight");
        QTest::addColumn<bool>("wrap");
        QTest::addColumn<QString>("name");
        QTest::newRow("a wrapped primary title, named")
            << TokenLabel::Role::Primary << 18.0 << QFont::Bold << true << u"historyTitle"_s;
        QTest::newRow("one muted line, unnamed")
            << TokenLabel::Role::Muted << 12.0 << QFont::Normal << false << QString();
        QTest::newRow("a demi-bold accent note")
            << TokenLabel::Role::Accent << 13.0 << QFont::DemiBold << true << u"note"_s;
    }
    void makeTokenLabel_showsTheTextInTheSpecsLook()
    {
        QFETCH(TokenLabel::Role, role);
        QFETCH(qreal, size);
        QFETCH(QFont::Weight, weight);
        QFETCH(bool, wrap);
        QFETCH(QString, name);
        QWidget window;
        TokenLabel* label = makeTokenLabel(
            u"Ali <b>Veli</b>"_s,
            {.role = role, .size = size, .weight = weight, .wrap = wrap, .name = name}, &window);
        QCOMPARE(label->parentWidget(), &window);
        QCOMPARE(label->objectName(), name);
        QCOMPARE(label->role(), role);
        QCOMPARE(label->wordWrap(), wrap);
        QCOMPARE(label->font().pixelSize(), qRound(size));
        QCOMPARE(label->font().weight(), weight);
        // What a person typed is shown as typed.
        QCOMPARE(label->textFormat(), Qt::PlainText);
        QCOMPARE(label->text(), u"Ali <b>Veli</b>"_s);
        window.show();
        QCOMPARE(label->palette().color(QPalette::WindowText), label->roleColor());
    }

    void makeTokenLabel_byDefault_isOneSecondaryLineOf14()
    {
        std::unique_ptr<TokenLabel> label(makeTokenLabel(u"Kayıt"_s, {}));
        QCOMPARE(label->role(), TokenLabel::Role::Secondary);
        QCOMPARE(label->font().pixelSize(), 14);
        QCOMPARE(label->font().weight(), QFont::Normal);
        QVERIFY(!label->wordWrap());
        QVERIFY(label->objectName().isEmpty());
    }

    // An ink of its own is asked again when the theme changes, as the role's colour is.
    void makeTokenLabel_withAnInk_drawsInIt_inEitherTheme()
    {
        QWidget window;
        TokenLabel* label = makeTokenLabel(u"Ödendi"_s,
                                           {.ink =
                                                [](const QWidget* on) {
                                                    return velmoraTokens(on).isDark()
                                                               ? QColor(0x6F, 0xD9, 0x8C)
                                                               : QColor(0x1B, 0x87, 0x3F);
                                                }},
                                           &window);
        window.show();
        QCOMPARE(label->palette().color(QPalette::WindowText), QColor(0x1B, 0x87, 0x3F));
        testing::applyThemeForTest(ThemeMode::Dark);
        QTRY_COMPARE(label->palette().color(QPalette::WindowText), QColor(0x6F, 0xD9, 0x8C));
        testing::applyThemeForTest(ThemeMode::Light);
        QTRY_COMPARE(label->palette().color(QPalette::WindowText), QColor(0x1B, 0x87, 0x3F));
    }

    // A text on a button lets its presses through; a detail's text can be selected; a text in a
    // narrow column keeps to the column.
    void makeTokenLabel_passesClicks_selects_andTakesAnyWidth_asAsked()
    {
        QPushButton button;
        auto* row = new QHBoxLayout(&button);
        row->setContentsMargins(8, 8, 8, 8);
        TokenLabel* caption = makeTokenLabel(u"Bildirimler"_s, {.passesClicks = true}, &button);
        row->addWidget(caption);
        button.resize(200, 60);
        button.show();
        QVERIFY(QTest::qWaitForWindowExposed(&button));
        QSignalSpy clicked(&button, &QPushButton::clicked);
        QTest::mouseClick(caption, Qt::LeftButton, {}, caption->rect().center());
        QCOMPARE(clicked.count(), 1);
        QVERIFY(!(caption->textInteractionFlags() & Qt::TextSelectableByMouse));

        std::unique_ptr<TokenLabel> detail(makeTokenLabel(u"Açıklama"_s, {.selectable = true}));
        QVERIFY(detail->textInteractionFlags() & Qt::TextSelectableByMouse);

        QWidget column;
        auto* line = new QHBoxLayout(&column);
        line->setContentsMargins(0, 0, 0, 0);
        TokenLabel* address =
            makeTokenLabel(u"Fikirtepe Mah. Dumlupınar Cad. No: 24 Daire 7, Kadıköy / İstanbul"_s,
                           {.anyWidth = true}, &column);
        line->addWidget(address);
        column.resize(120, 40);
        column.show();
        QVERIFY(QTest::qWaitForWindowExposed(&column));
        QCOMPARE(column.width(), 120);
        QVERIFY(address->width() <= 120);
    }
};

VELMORA_TEST(TestTokenLabelSpec)
#include "tst_token_label_spec.moc"
