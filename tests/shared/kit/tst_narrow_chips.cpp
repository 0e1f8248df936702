#include "drawn_texts.h"
#include "shared/kit/status_chip.h"
#include "shared/widgets/wrap_layout.h"
#include "test_registry.h"
#include "themed_application.h"

#include <QAccessible>
#include <QtTest>

using namespace velmora;
using namespace Qt::StringLiterals;

namespace {

const QString kVendorChip = u"Boğaziçi Site Hizmetleri Limited Şirketi · Kadıköy"_s;
const QChar kChipEllipsis(0x2026);

} // namespace

// A chip in a row that wraps, in a card narrower than the chip's label (a vendor's name at 700
// pixels): the label starts at the chip's padding and ends with "…" inside the chip, never a
// letter cut at its edge; screen readers read it whole. Given its width, it shows it whole.
class TestNarrowChips : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { testing::applyThemeForTest(); }

    void statusChip_narrowerThanItsLabel_endsItWithAnEllipsis_data()
    {
        QTest::addColumn<QString>("icon");
        QTest::addColumn<int>("windowWidth");
        QTest::addColumn<bool>("cut");
        QTest::newRow("narrow") << QString() << 180 << true;
        QTest::newRow("narrow, with an icon") << u"key"_s << 180 << true;
        QTest::newRow("wide") << QString() << 900 << false;
    }
    void statusChip_narrowerThanItsLabel_endsItWithAnEllipsis()
    {
        QFETCH(QString, icon);
        QFETCH(int, windowWidth);
        QFETCH(bool, cut);
        QWidget window;
        auto* wrap = new WrapLayout(6, Qt::AlignLeft, &window);
        auto* chip = new StatusChip(kVendorChip, StatusTone::neutral, icon, &window);
        wrap->addWidget(chip);
        window.resize(windowWidth, 80);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(chip->width() < chip->sizeHint().width(), cut);

        const QStringList lines = testing::paintedLines(&window, chip);
        QCOMPARE(lines.size(), 1);
        const QString shown = lines.constFirst();
        if (cut) {
            QVERIFY2(shown.endsWith(kChipEllipsis), qPrintable(shown));
            QVERIFY2(kVendorChip.startsWith(shown.chopped(1).trimmed()), qPrintable(shown));
        } else {
            QCOMPARE(shown, kVendorChip);
        }
        const QList<testing::DrawnText> drawn = testing::recordDrawnTexts(&window);
        for (const testing::DrawnText& run : drawn) {
            if (run.widget == chip && !run.isIcon()) {
                QVERIFY2(run.cutWidth() <= 1, qPrintable(run.text));
                QVERIFY(run.box.left() >= chip->x() + StatusChip::kPaddingH - 1);
                QVERIFY(run.box.right() <= chip->geometry().right() - StatusChip::kPaddingH + 1);
            }
        }
        QCOMPARE(QAccessible::queryAccessibleInterface(chip)->text(QAccessible::Name), kVendorChip);
    }
};

VELMORA_TEST(TestNarrowChips)
#include "tst_narrow_chips.moc"
