#include "shared/widgets/elided_label.h"
#include "test_registry.h"

#include <QAccessible>
#include <QtTest>

using namespace velmora;
using namespace Qt::StringLiterals;

namespace {

const QString kLong = u"Lale Sitesi Yönetimi, Bahçelievler Mahallesi Papatya Sokak No 12"_s;
const QChar kEllipsis(0x2026);

} // namespace

// The one elided label: cut to its width on screen, whole for assistive technology.
class TestElidedLabel : public QObject {
    Q_OBJECT

private slots:
    void narrowLabel_showsAnEllipsis_andKeepsTheWholeTextForScreenReaders_data()
    {
        QTest::addColumn<int>("lines");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("shownLines");
        QTest::addColumn<bool>("cut");
        QTest::newRow("one line, wide") << 1 << 900 << 1 << false;
        QTest::newRow("one line, narrow") << 1 << 120 << 1 << true;
        QTest::newRow("two lines, wide") << 2 << 900 << 1 << false;
        QTest::newRow("two lines, narrow") << 2 << 160 << 2 << true;
    }
    void narrowLabel_showsAnEllipsis_andKeepsTheWholeTextForScreenReaders()
    {
        QFETCH(int, lines);
        QFETCH(int, width);
        QFETCH(int, shownLines);
        QFETCH(bool, cut);
        ElidedLabel label(kLong, TokenLabel::Role::Muted, 13, QFont::Normal);
        label.setMaximumLines(lines);
        label.resize(width, label.heightForWidth(width) > 0 ? label.heightForWidth(width)
                                                            : label.sizeHint().height());
        label.show();
        QVERIFY(QTest::qWaitForWindowExposed(&label));

        const QStringList shown = label.shownText().split(u'\n');
        QCOMPARE(shown.size(), shownLines);
        QCOMPARE(shown.constLast().endsWith(kEllipsis), cut);
        const QFontMetrics metrics(label.textFont());
        for (const QString& line : shown)
            QVERIFY2(metrics.horizontalAdvance(line) <= width, qPrintable(line));
        if (!cut)
            QCOMPARE(shown.join(u' '), kLong);

        QCOMPARE(label.text(), kLong);
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&label);
        QCOMPARE(accessible->text(QAccessible::Name), kLong);
        if (lines > 1)
            QCOMPARE(label.height(), shownLines * metrics.lineSpacing());
    }

    void lineBreaks_areShownAsSpaces()
    {
        ElidedLabel label(u"Konu: Aidat\nhatırlatması"_s, TokenLabel::Role::Primary, 13,
                          QFont::Normal);
        label.resize(900, label.sizeHint().height());
        QCOMPARE(label.shownText(), u"Konu: Aidat hatırlatması"_s);
    }
};

VELMORA_TEST(TestElidedLabel)
#include "tst_elided_label.moc"
