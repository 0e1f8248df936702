/*
 * Builds small page blocks (an error line, an empty state, a metric card, a heading label, a
 * section) and checks their text, pixel geometry, painted colours and what a screen reader is
 * told. Many tests hand the block to a Sandwich, which owns it from then on and shows it at once,
 * so visibility can be read straight away; what a later layout pass decides is polled with the
 * QTRY macros. Child widgets are found by object name, so those names are part of what the tests
 * fix. Places inside a block are brought into its own coordinates with mapTo before they are
 * compared.
 */
#include "kit_test_support.h"
#include "painted_text.h"
#include "shared/kit/tenant_empty_state.h"
#include "shared/kit/tenant_error_text.h"
#include "shared/kit/tenant_kit_accessibility.h"
#include "shared/kit/tenant_metric_card.h"
#include "shared/kit/tenant_section.h"
#include "shared/widgets/material_icon_view.h"
#include "shared/widgets/token_label.h"
#include "shown_contrast.h"
#include "test_registry.h"

#include <cmath>
#include <QAccessible>
#include <QLabel>
#include <QtTest>
#include <QVBoxLayout>

using namespace velmora;
using namespace Qt::StringLiterals;

namespace {

// A page column with a line above and below the widget under test, no spacing between.
struct Sandwich {
    // Adding the widgets to the layout makes them children of the page, so the caller passes a
    // freshly allocated widget and must not delete it. The stretch at the end takes the spare
    // height; without it the widgets could share the 500 pixels and the gap would no longer be the
    // middle widget's own height.
    explicit Sandwich(QWidget* middle, int width = 600)
    {
        auto* column = new QVBoxLayout(&page);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(0);
        above = new QLabel(u"Üst"_s);
        below = new QLabel(u"Alt"_s);
        column->addWidget(above);
        column->addWidget(middle);
        column->addWidget(below);
        column->addStretch();
        page.resize(width, 500);
        page.show();
    }

    // QRect::bottom() is the last row inside the rectangle, hence the 1 taken off. A line above at
    // y 0 and 16 high has its bottom at 15: with nothing between, the line below stands at 16 and
    // the gap is 16 - 15 - 1 = 0; with a block 44 high between them it stands at 60 and the gap is
    // 44.
    int gap() const { return below->y() - above->geometry().bottom() - 1; }

    QWidget page;
    QLabel* above = nullptr;
    QLabel* below = nullptr;
};

} // namespace

class TestTenantPageBlocks : public QObject {
    Q_OBJECT

private slots:
    // QtTest calls this once before the first test, not before each one.
    void initTestCase() { testing::applyThemeForTest(); }

    // Two ways of having no message: an optional that holds nothing, and one that holds a QString
    // without text. The test expects the second to end up as the first.
    void errorText_withoutAMessage_takesNoSpace_data()
    {
        QTest::addColumn<std::optional<QString>>("message");
        QTest::newRow("no message") << std::optional<QString>();
        QTest::newRow("an empty message") << std::optional(QString());
    }

    // A hidden widget gets no place in a box layout, and the size hint is checked apart from that,
    // so a parent that asks for the size alone reserves nothing either.
    void errorText_withoutAMessage_takesNoSpace()
    {
        QFETCH(std::optional<QString>, message);
        auto* error = new TenantErrorText(message);
        Sandwich page(error);
        QVERIFY(!error->isVisible());
        QCOMPARE(error->sizeHint(), QSize(0, 0));
        QVERIFY(!error->message().has_value());
        // Polled, because the line below may be moved only when the event loop delivers a pending
        // layout request.
        QTRY_COMPARE(page.gap(), 0);
    }

    void errorText_withAMessage_showsItInTheErrorColourAsAnAlert()
    {
        const QString message = u"İşlem tamamlanamadı. Bağlantıyı kontrol edip tekrar deneyin."_s;
        auto* error = new TenantErrorText(message);
        Sandwich page(error);
        QVERIFY(error->isVisible());
        auto* text = error->findChild<QLabel*>(u"tenantErrorMessage"_s);
        QCOMPARE(text->text(), message);
        // Read as alpha, red, green, blue: the leading FF makes the colour opaque. Only its hue is
        // held against the ink that is seen, so the ink may be lighter or darker than this value.
        const QColor errorColour = QColor::fromRgba(0xFFFF3B45);
        // The error colour's hue, at 4.5:1 on what lies behind it.
        const testing::ShownContrast seen = testing::shownContrast(text);
        QVERIFY(testing::keepsHueAndReads(seen.ink, errorColour, seen.ground));
        auto* icon = error->findChild<MaterialIconView*>(u"tenantErrorIcon"_s);
        QCOMPARE(icon->name(), u"error_outline"_s);
        QCOMPARE(icon->size(), QSize(18, 18));
        // The icon in the error colour's hue, at 3:1 on what lies behind it in the window.
        const testing::ShownContrast mark = testing::shownContrast(icon);
        // hslHue() is in degrees, so the ink may stray by four of them. The second argument prints
        // the ink that was found when the check fails.
        QVERIFY2(std::abs(mark.ink.hslHue() - errorColour.hslHue()) <= 4,
                 qPrintable(mark.ink.name()));
        QVERIFY2(mark.ratio >= kIconContrast,
                 qPrintable(mark.ink.name() + u" on "_s + mark.ground.name()));
        // 12 above and below; icon, 8, then the message taking the rest of the width.
        QCOMPARE(page.gap(), error->height());
        QCOMPARE(icon->y(), TenantErrorText::kVerticalSpace);
        // The 1 makes up for right() being the last column inside the icon: an icon at x 0 and 18
        // wide has its right at 17, so the message starts at 18 plus the icon gap.
        QCOMPARE(text->x(), icon->geometry().right() + 1 + TenantErrorText::kIconGap);
        QCOMPARE(text->geometry().right(), error->width() - 1);
        // The message, not the icon, sets the height here. With 12 on each side, a message 20 high
        // gives an error line of 44.
        QCOMPARE(error->height(), text->height() + 2 * TenantErrorText::kVerticalSpace);

        // The interface belongs to Qt's accessibility cache, so the test asks it questions and
        // never deletes it.
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(error);
        QCOMPARE(accessible->role(), QAccessible::AlertMessage);
        QCOMPARE(accessible->text(QAccessible::Name), message);
    }

    // The same text stands on two pages that differ only in width, so a difference in height can
    // come from wrapping alone. The width check shows that the long message does not push its line
    // beyond the 260 pixels of the narrow page.
    void errorText_longMessage_wrapsOnANarrowPage()
    {
        const QString message = u"Bu dönem için tahakkuk zaten uygulanmış; önce mevcut tahakkuku "
                                u"geri alın ve ardından yeniden deneyin."_s;
        auto* wide = new TenantErrorText(message);
        auto* narrow = new TenantErrorText(message);
        Sandwich widePage(wide, 1200);
        Sandwich narrowPage(narrow, 260);
        QVERIFY(narrow->height() > wide->height());
        QVERIFY(narrow->width() <= 260);
    }

    // The accessible interface is fetched before there is a message and kept through both messages
    // and the clearing. Each later question goes to that same object, so a name or role copied
    // when it was made would fail here.
    void errorText_newMessage_replacesTheReadTextAndClearsAway()
    {
        auto* error = new TenantErrorText();
        Sandwich page(error);
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(error);
        error->setMessage(u"Yetkiniz yok."_s);
        QVERIFY(error->isVisible());
        // The widget is visible as soon as the message is set, but the line below moves only with
        // the next layout pass, so the gap is polled while visibility is not.
        QTRY_VERIFY(page.gap() > 0);
        QCOMPARE(accessible->text(QAccessible::Name), u"Yetkiniz yok."_s);
        error->setMessage(u"Kayıt bulunamadı."_s);
        QCOMPARE(error->findChild<QLabel*>(u"tenantErrorMessage"_s)->text(),
                 u"Kayıt bulunamadı."_s);
        QCOMPARE(accessible->text(QAccessible::Name), u"Kayıt bulunamadı."_s);
        QCOMPARE(accessible->role(), QAccessible::AlertMessage);
        // Clearing must undo all that a message brought: the visibility, the stored message, the
        // room in the column and the name a screen reader reads.
        error->clear();
        QVERIFY(!error->isVisible());
        QVERIFY(!error->message().has_value());
        QTRY_COMPARE(page.gap(), 0);
        QCOMPARE(accessible->text(QAccessible::Name), QString());
    }

    // The expected places are added up from the top edge downwards, so a wrong space near the top
    // shows in the checks that follow it too. The accessible part expects the title as the name of
    // the whole block and the message as its description.
    void emptyState_showsIconTitleAndMessageCentred()
    {
        auto* empty = new TenantEmptyState(u"campaign"_s, u"Henüz duyuru yok"_s,
                                           u"Yayınladığınız duyurular burada listelenir."_s);
        Sandwich page(empty, 700);
        auto* title = empty->findChild<QLabel*>(u"tenantEmptyStateTitle"_s);
        auto* message = empty->findChild<QLabel*>(u"tenantEmptyStateMessage"_s);
        auto* icon = empty->findChild<MaterialIconView*>(u"tenantEmptyStateIcon"_s);
        QCOMPARE(title->text(), u"Henüz duyuru yok"_s);
        QCOMPARE(message->text(), u"Yayınladığınız duyurular burada listelenir."_s);
        QCOMPARE(icon->name(), u"campaign"_s);
        QCOMPARE(icon->size(), QSize(42, 42));
        // The icon is painted by itself, so the red that is found is its own and not that of
        // something behind or beside it.
        QVERIFY(testing::containsColour(testing::paintedAlone(*icon), icon->rect(),
                                        QColor::fromRgba(0xFFE50914)));
        QCOMPARE(title->font().pixelSize(), 22);
        QCOMPARE(title->font().weight(), QFont::Black);
        const testing::ShownContrast seen = testing::shownContrast(message);
        QVERIFY(testing::keepsHueAndReads(seen.ink, QColor::fromRgba(0xFF6B6B6B), seen.ground));
        QVERIFY(message->alignment() & Qt::AlignHCenter);
        const QPoint iconCentre = icon->mapTo(empty, icon->rect().center());
        // One pixel is allowed because centres are whole numbers: the centre of a width of 700 is
        // 349 and that of 42 is 20, both rounded down.
        QVERIFY(qAbs(iconCentre.x() - empty->rect().center().x()) <= 1);
        // 24 of padding and 30 of space above the icon; 14 to the title, 6 to the message.
        QCOMPARE(icon->mapTo(empty, QPoint(0, 0)).y(), 24 + 30);
        // 24 + 30 puts the icon at 54; its height of 42 and the 14 below it put the title at 110.
        QCOMPARE(title->mapTo(empty, QPoint(0, 0)).y(), 24 + 30 + 42 + 14);
        // Mapping the point at y = height() gives the first row below the title, so unlike sums
        // made with bottom() this needs no extra 1.
        QCOMPARE(message->mapTo(empty, QPoint(0, 0)).y(),
                 title->mapTo(empty, QPoint(0, title->height())).y() + 6);
        // The same 54 as above the icon, in reverse order: 30 of space, then 24 of padding.
        QCOMPARE(empty->height() - message->mapTo(empty, QPoint(0, message->height())).y(),
                 30 + 24);
        QCOMPARE(empty->radius(), 24.0);

        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(empty);
        QCOMPARE(accessible->role(), QAccessible::Grouping);
        QCOMPARE(accessible->text(QAccessible::Name), u"Henüz duyuru yok"_s);
        QCOMPARE(accessible->text(QAccessible::Description),
                 u"Yayınladığınız duyurular burada listelenir."_s);
        // The block is a grouping, while the title inside it is a heading of its own, which lets a
        // screen reader jump to it.
        QCOMPARE(QAccessible::queryAccessibleInterface(title)->role(), QAccessible::Heading);
    }

    // The second row has no icon name, and the test then expects no icon view at all rather than
    // an empty one.
    void emptyState_plain_showsAMutedIconOverTheMessage_centredWithoutAPanel_data()
    {
        QTest::addColumn<QString>("icon");
        QTest::newRow("with an icon") << u"bookmark_border"_s;
        QTest::newRow("the message alone") << QString();
    }
    void emptyState_plain_showsAMutedIconOverTheMessage_centredWithoutAPanel()
    {
        QFETCH(QString, icon);
        auto* empty = TenantEmptyState::plain(icon, u"Henüz kayıtlı bir şablon bulunmuyor."_s);
        // A tab's list area: the state is given the room the list would have.
        QWidget area;
        auto* column = new QVBoxLayout(&area);
        column->setContentsMargins(0, 0, 0, 0);
        // Added without a stretch, unlike in the Sandwich, so the state is given the whole 700 by
        // 460 area and has to centre its parts itself.
        column->addWidget(empty);
        area.resize(700, 460);
        area.show();
        QVERIFY(QTest::qWaitForWindowExposed(&area));
        QVERIFY(empty->isPlain());
        QCOMPARE(empty->geometry(), area.rect());
        auto* message = empty->findChild<QLabel*>(u"tenantEmptyStateMessage"_s);
        QCOMPARE(message->text(), u"Henüz kayıtlı bir şablon bulunmuyor."_s);
        QCOMPARE(empty->message(), message->text());
        // In the muted ink, as every quiet text of the pages.
        QCOMPARE(message->palette().color(QPalette::WindowText),
                 tokenRoleColor(message, TokenLabel::Role::Muted));
        QVERIFY(message->alignment() & Qt::AlignHCenter);
        // The title label exists in the plain form too and is only hidden, whereas the icon view
        // checked below is missing altogether when there is no icon.
        QVERIFY(!empty->findChild<QLabel*>(u"tenantEmptyStateTitle"_s)->isVisible());
        auto* iconView = empty->findChild<MaterialIconView*>(u"tenantEmptyStateIcon"_s);
        QCOMPARE(iconView != nullptr, !icon.isEmpty());
        // What it shows stands in the middle of its room, the same space above and below.
        const int top = iconView ? iconView->mapTo(empty, QPoint(0, 0)).y()
                                 : message->mapTo(empty, QPoint(0, 0)).y();
        const int bottom = message->mapTo(empty, QPoint(0, message->height())).y();
        // In a height of 460, a top at 190 and a bottom at 270 leave 190 on both sides. An odd
        // remainder cannot be halved evenly, hence the one pixel allowed.
        QVERIFY2(qAbs(top - (empty->height() - bottom)) <= 1,
                 qPrintable(u"%1 above, %2 below"_s.arg(top).arg(empty->height() - bottom)));
        if (iconView) {
            QCOMPARE(iconView->name(), icon);
            QCOMPARE(iconView->size(), QSize(48, 48));
            QVERIFY(testing::containsColour(testing::paintedAlone(*iconView), iconView->rect(),
                                            QColor::fromRgba(0xFF6B6B6B)));
            const QPoint iconCentre = iconView->mapTo(empty, iconView->rect().center());
            QVERIFY(qAbs(iconCentre.x() - empty->rect().center().x()) <= 1);
            QCOMPARE(message->mapTo(empty, QPoint(0, 0)).y(),
                     iconView->mapTo(empty, QPoint(0, iconView->height())).y() + 8);
        }
        // No panel: the state itself paints nothing and casts no shadow, in either theme.
        for (const auto theme : {ThemeMode::Dark, ThemeMode::Light}) {
            testing::applyThemeForTest(theme);
            QVERIFY(!empty->graphicsEffect());
            // The image starts fully transparent and render() is given no flags, which leaves out
            // both the window background and the children. Any alpha above 0 would then be painted
            // by the state itself. At 700 by 460 the points looked at are (350, 4) and (6, 230),
            // in the middle of the top and left edges, because a rounded corner could be clear
            // even with a panel.
            QImage alone(empty->size(), QImage::Format_ARGB32);
            alone.fill(Qt::transparent);
            empty->render(&alone, QPoint(), QRegion(), {});
            QCOMPARE(alone.pixelColor(empty->width() / 2, 4).alpha(), 0);
            QCOMPARE(alone.pixelColor(6, empty->height() / 2).alpha(), 0);
        }

        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(empty);
        QCOMPARE(accessible->role(), QAccessible::Grouping);
        QCOMPARE(accessible->text(QAccessible::Name), u"Henüz kayıtlı bir şablon bulunmuyor."_s);
    }

    // The page is 900 wide, so a card that stretched with its column would fail the width check at
    // 260. The interface is fetched before setValue, which shows that the description follows the
    // figure and is not fixed when the interface is made.
    void metricCard_showsValueOverLabelAtItsWidth()
    {
        auto* card = new TenantMetricCard(u"Toplam açık borç"_s, u"₺58.379,25"_s,
                                          u"account_balance_wallet"_s, 260);
        Sandwich page(card, 900);
        QCOMPARE(card->width(), 260);
        auto* value = card->findChild<QLabel*>(u"tenantMetricValue"_s);
        auto* label = card->findChild<QLabel*>(u"tenantMetricLabel"_s);
        auto* tile = card->findChild<QWidget*>(u"tenantMetricIcon"_s);
        QCOMPARE(value->text(), u"₺58.379,25"_s);
        QCOMPARE(label->text(), u"Toplam açık borç"_s);
        QVERIFY(value->geometry().bottom() < label->y());
        QCOMPARE(tile->size(), QSize(42, 42));
        QCOMPARE(tile->mapTo(card, QPoint(0, 0)).x(), 17);
        // The padding of 17, the tile of 42 and a space of 12 put the value at x 71.
        QCOMPARE(value->mapTo(card, QPoint(0, 0)).x(), 17 + 42 + 12);
        QCOMPARE(value->font().pixelSize(), 22);
        QCOMPARE(label->font().pixelSize(), 12);
        QVERIFY(testing::containsColour(testing::paintedAlone(*tile), tile->rect(),
                                        QColor::fromRgba(0xFFE50914)));

        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(card);
        QCOMPARE(accessible->role(), QAccessible::Grouping);
        QCOMPARE(accessible->text(QAccessible::Name), u"Toplam açık borç"_s);
        QCOMPARE(accessible->text(QAccessible::Description), u"₺58.379,25"_s);
        card->setValue(u"₺60.000,00"_s);
        QCOMPARE(value->text(), u"₺60.000,00"_s);
        QCOMPARE(accessible->text(QAccessible::Description), u"₺60.000,00"_s);
    }

    // A card shown before its figure arrives (the property hub's) already has the height the
    // figure takes: the first value moves nothing below it.
    void metricCard_firstValue_movesNothingBelow()
    {
        // The two cards differ only in the missing figure, so the reference gives the height the
        // first must have before and after its value arrives.
        auto* card = new TenantMetricCard(u"Daire"_s, QString(), u"door_front"_s, 220);
        auto* reference = new TenantMetricCard(u"Daire"_s, u"9"_s, u"door_front"_s, 220);
        Sandwich page(card, 900);
        Sandwich other(reference, 900);
        // Pending layout work is done before the position is noted; otherwise its late effect
        // would look like a move caused by the value.
        QCoreApplication::processEvents();
        const int below = page.below->y();
        QCOMPARE(card->height(), reference->height());
        card->setValue(u"9"_s);
        // Several turns, since one layout request can post another. A QTRY check would not do
        // here: it passes at the first match, before a late move could show.
        for (int turn = 0; turn < 3; ++turn)
            QCoreApplication::processEvents();
        QCOMPARE(page.below->y(), below);
        QCOMPARE(card->height(), reference->height());
    }

    void metricCard_longLabel_staysOnOneLineWithAnEllipsis()
    {
        // The underscore is there because long is a C++ keyword.
        const QString long_ =
            u"Bekleyen ödeme bildirimleri, düzenleme talepleri ve açık talepler"_s;
        auto* card = new TenantMetricCard(long_, u"7"_s, u"pending_actions"_s, 220);
        auto* reference = new TenantMetricCard(u"Kısa"_s, u"7"_s, u"pending_actions"_s, 220);
        Sandwich page(card, 900);
        Sandwich other(reference, 900);
        auto* label = card->findChild<QLabel*>(u"tenantMetricLabel"_s);
        // Polled, since the text can be cut only once the label has its final width.
        QTRY_VERIFY(label->text().endsWith(u'…'));
        // Without its last character, the ellipsis, the shown text has to be the beginning of the
        // full one: "Bekleyen öde…" would leave "Bekleyen öde", which passes.
        QVERIFY(long_.startsWith(label->text().chopped(1)));
        QCOMPARE(card->height(), reference->height());
        // Only the visible text is shortened. The card and both accessible names keep the whole
        // label, so a screen reader is not given the cut text.
        QCOMPARE(card->label(), long_);
        QCOMPARE(QAccessible::queryAccessibleInterface(label)->text(QAccessible::Name), long_);
        QCOMPARE(QAccessible::queryAccessibleInterface(card)->text(QAccessible::Name), long_);
    }

    void heading_isAHeadingFromItsFirstInterface_andMarkingNeverDropsOneHeld_data()
    {
        QTest::addColumn<bool>("marked"); // marked later, after its interface was made
        QTest::newRow("made as a heading") << false;
        QTest::newRow("marked after its text") << true;
    }
    // The interface is fetched first and its id kept, because the id can be looked up again later
    // without touching the label. Getting the same pointer back proves that the cache still holds
    // that object and has not replaced it.
    void heading_isAHeadingFromItsFirstInterface_andMarkingNeverDropsOneHeld()
    {
        QFETCH(bool, marked);
        QWidget page;
        TokenLabel* label = nullptr;
        if (marked) {
            label = new TokenLabel(u"Bağımsız bölümler"_s, TokenLabel::Role::Primary, 18,
                                   QFont::Black, &page);
        } else {
            label = headingLabel(u"Bağımsız bölümler"_s, 18, &page);
        }
        // What a screen reader holds once it has read the label.
        QAccessibleInterface* held = QAccessible::queryAccessibleInterface(label);
        const QAccessible::Id id = QAccessible::uniqueId(held);
        if (marked) {
            // This row asks whether the held interface is the same, still valid and still reads
            // the text; it does not ask for its role.
            markAsHeading(label);
            // Still the interface it holds: nothing of the cache is dropped under it.
            QCOMPARE(QAccessible::accessibleInterface(id), held);
            QVERIFY(held->isValid());
            QCOMPARE(held->text(QAccessible::Name), u"Bağımsız bölümler"_s);
        } else {
            QCOMPARE(held->role(), QAccessible::Heading);
            QCOMPARE(held->text(QAccessible::Name), u"Bağımsız bölümler"_s);
            // Changing the text must not cost the interface either: the held object stays in the
            // cache and reads the new text.
            label->setText(u"Bloklar"_s);
            QCOMPARE(QAccessible::accessibleInterface(id), held);
            QCOMPARE(held->text(QAccessible::Name), u"Bloklar"_s);
        }
        // The label's end takes its interface with it.
        delete label;
        QVERIFY(!QAccessible::accessibleInterface(id));
    }

    void section_showsTitleTrailingAndContent()
    {
        auto* content = new QLabel(u"İçerik"_s);
        auto* trailing = new QLabel(u"12 borçlu"_s);
        auto* section = new TenantSection(u"Bağımsız bölümler"_s, u"30 bölüm"_s, content, trailing);
        Sandwich page(section, 800);
        auto* title = section->findChild<QLabel*>(u"tenantSectionTitle"_s);
        auto* subtitle = section->findChild<QLabel*>(u"tenantSectionSubtitle"_s);
        QCOMPARE(title->text(), u"Bağımsız bölümler"_s);
        QCOMPARE(subtitle->text(), u"30 bölüm"_s);
        QCOMPARE(title->font().pixelSize(), 16);
        QCOMPARE(title->font().weight(), QFont::Black);
        const testing::ShownContrast seen = testing::shownContrast(subtitle);
        QVERIFY(testing::keepsHueAndReads(seen.ink, QColor::fromRgba(0xFF6B6B6B), seen.ground));
        // Both helpers measure from the section's own corner, however deep the widget is nested.
        const auto top = [section](QWidget* widget) {
            return widget->mapTo(section, QPoint()).y();
        };
        const auto left = [section](QWidget* widget) {
            return widget->mapTo(section, QPoint()).x();
        };
        QCOMPARE(left(title), 18);
        QCOMPARE(top(title), 18);
        QCOMPARE(top(subtitle), top(title) + title->height() + 2);
        // The control at the right edge, inside the padding; the content 16 below the titles.
        QCOMPARE(left(trailing) + trailing->width(), section->width() - 18);
        QCOMPARE(top(content), top(subtitle) + subtitle->height() + 16);
        QCOMPARE(section->radius(), 20.0);
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(section);
        QCOMPARE(accessible->role(), QAccessible::Grouping);
        QCOMPARE(accessible->text(QAccessible::Name), u"Bağımsız bölümler"_s);
    }

    void section_newContent_replacesTheOld()
    {
        // A QPointer turns null by itself when its label is deleted, which is how the test sees
        // the end of the old content.
        QPointer<QLabel> first = new QLabel(u"Eski"_s);
        auto* section = new TenantSection(u"Duyurular"_s, {}, first);
        Sandwich page(section);
        auto* second = new QLabel(u"Yeni"_s);
        section->setChild(second);
        // At once, so that no frame painted before the next turn shows the section empty.
        QVERIFY(second->isVisible());
        // The old content is hidden at once but must still exist here, since it is read through
        // the pointer; its deletion is waited for in the next check.
        QVERIFY(first->isHidden());
        QTRY_VERIFY(!first);
        QCOMPARE(section->child(), second);
        QVERIFY(second->isVisible());
        // A section without a subtitle still has the label and keeps it hidden, so it can be found
        // by name.
        QVERIFY(section->findChild<QLabel*>(u"tenantSectionSubtitle"_s)->isHidden());
    }

    // Content given to a section not yet shown (a page built before its first frame) shows with
    // it, polished and laid out then, at the size the section gives it.
    void section_contentGivenWhileHidden_showsWithTheSection()
    {
        // The section has no parent and is not shown until the Sandwich takes it, so the content
        // is exchanged while nothing is on screen.
        auto* section = new TenantSection(u"Duyurular"_s, {}, new QLabel(u"Eski"_s));
        auto* content = new QWidget;
        auto* inside = new QVBoxLayout(content);
        inside->addWidget(new QLabel(u"Yeni"_s));
        section->setChild(content);
        // Qt sets this attribute when a widget is polished, at the latest when it is first shown.
        // Finding it unset proves that setChild did not force that work early.
        QVERIFY(!content->testAttribute(Qt::WA_WState_Polished)); // nothing done ahead
        Sandwich page(section);
        QVERIFY(content->isVisible());
        // Polled, because the width comes from the layout pass after showing; the target is the
        // room inside the parent's margins.
        QTRY_COMPARE(content->width(), section->child()->parentWidget()->contentsRect().width());
    }
};

// The class has Q_OBJECT and is defined in a source file, so the moc output has to be included
// after it.
VELMORA_TEST(TestTenantPageBlocks)
#include "tst_tenant_page_blocks.moc"
