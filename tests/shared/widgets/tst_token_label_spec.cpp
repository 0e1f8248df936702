#include "shared/theme/velmora_tokens.h"
#include "shared/widgets/token_label_spec.h"
#include "test_registry.h"
#include "themed_application.h"

#include <memory>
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
};

VELMORA_TEST(TestTokenLabelSpec)
#include "tst_token_label_spec.moc"
