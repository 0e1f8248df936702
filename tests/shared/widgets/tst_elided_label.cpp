/*
 * Checks the label that cuts its text to the room it has: the lines it shows and paints, the
 * heights it asks for, and the whole text it keeps for screen readers and its tool tip. Expected
 * results come from outside the label under test: Qt's own word wrapping, a reference that
 * measures every piece, font metrics, or a second label. A wrapping label is given the height it
 * asks for at a width, as a layout would do, before its lines are read; shownText() separates them
 * with line breaks. The fonts are registered first, because glyph widths decide where lines break.
 */
#include "drawn_texts.h"
#include "elision_reference.h"
#include "shared/theme/app_fonts.h"
#include "shared/theme/brand_theme.h"
#include "shared/widgets/elided_label.h"
#include "shared/widgets/elided_lines.h"
#include "shared/widgets/token_label.h"
#include "test_registry.h"

#include <functional>
#include <QAccessible>
#include <QTextLayout>
#include <QToolTip>
#include <QtTest>
#include <QVBoxLayout>

using namespace velmora;
using namespace Qt::StringLiterals;

namespace {

// Too long for the narrow widths used below, yet it fits on one line at 900 px, so the same text
// serves the cut and the uncut cases.
const QString kLong = u"Lale Sitesi Yönetimi, Bahçelievler Mahallesi Papatya Sokak No 12"_s;
const QChar kEllipsis(0x2026);
// Four lines of the laid-out window's column below, as Qt wraps it.
const QString kFourLines = u"Otoparkın B blok tarafındaki lambalar iki gündür yanmıyor, akşamları "
                           u"giriş çok karanlık oluyor ve kamera görüntüsü alınamıyor."_s;
// Belongs together with kFourLines and the label's 14 px font: changing one of them can change the
// number of wrapped lines, which the window test checks before anything else.
constexpr int kColumnWidth = 240;

// How many lines Qt's own word wrapping makes of `text` at `width`.
int wrappedLineCount(const QString& text, const QFont& font, int width)
{
    QTextLayout layout(text, font);
    QTextOption option;
    // Breaks between words only, so a word wider than the line is not split here.
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    int count = 0;
    // Each line must get its width before the next one is created, because that decides where the
    // next begins. An invalid line means the text is used up and ends the loop.
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        ++count;
    }
    layout.endLayout();
    return count;
}

// What an elided label is set to, as a person's screen would set it.
struct Look {
    // The starting point of every changed look: two lines of 170 px are too little for this text
    // at 13 px, so a changed setting can show in the lines.
    QString text = kLong;
    qreal pixelSize = 13;
    QFont::Weight weight = QFont::Normal;
    qreal letterSpacing = 0;
    int lines = 2;
    int width = 170;

    // The constructor below would otherwise suppress the default one, which the meta-type system
    // and QFETCH need.
    Look() = default;
    // Copies a look and lets the function alter the copy, so a data row names only what differs:
    // taking 50 off the default width gives 120 px with all else unchanged.
    Look(Look from, const std::function<void(Look&)>& change)
        : Look(from)
    {
        change(*this);
    }
    void applyTo(ElidedLabel& label) const
    {
        // Text, font and line count are set before any height is asked for, since they all decide
        // it.
        label.setText(text);
        label.setPixelSize(pixelSize);
        label.setWeight(weight);
        label.setLetterSpacing(letterSpacing);
        label.setMaximumLines(lines);
        // The height of 10 is provisional; the next line replaces it with what the label asks for,
        // by width when it may wrap and by size hint when it has one line.
        label.resize(width, 10);
        label.resize(width, lines > 1 ? label.heightForWidth(width) : label.sizeHint().height());
    }
};

} // namespace

// Needed for the data column of looks; the macro has to stand outside any namespace.
Q_DECLARE_METATYPE(Look)

// The one elided label: cut to its width on screen, whole for assistive technology.
class TestElidedLabel : public QObject {
    Q_OBJECT

private slots:
    // A failure here keeps the other tests from running, which is wanted: with a substitute font
    // the line counts below would mean nothing.
    void initTestCase() { QVERIFY(registerAppFonts(qEnvironmentVariable("VELMORA_DATA_DIR"))); }

    // In a window's column, as a card lays its texts out: the label paints the lines that fit,
    // at most its count, the last one ending with "…" when the text needs more, every glyph inside
    // the label; it is as high as the lines it paints; screen readers and its tool tip get the
    // whole text.
    void inALaidOutWindow_paintsItsLinesTheLastEndingWithAnEllipsis_data()
    {
        QTest::addColumn<int>("maxLines");
        QTest::addColumn<int>("cardLines"); // lines of room its card leaves it; 0: what it asks
        QTest::addColumn<int>("painted");
        QTest::addColumn<bool>("cut");
        // The lines painted are the least of the text's four, the label's maximum and the card's
        // room. At most five gives four uncut; at most three in a card with room for two gives
        // two, cut.
        QTest::newRow("four lines at most two") << 2 << 0 << 2 << true;
        QTest::newRow("four lines at most one") << 1 << 0 << 1 << true;
        QTest::newRow("four lines at most three") << 3 << 0 << 3 << true;
        QTest::newRow("four lines at most five") << 5 << 0 << 4 << false;
        QTest::newRow("at most three in a card with room for two") << 3 << 2 << 2 << true;
    }
    void inALaidOutWindow_paintsItsLinesTheLastEndingWithAnEllipsis()
    {
        QFETCH(int, maxLines);
        QFETCH(int, cardLines);
        QFETCH(int, painted);
        QFETCH(bool, cut);
        QWidget window;
        // The application's own face, so that the text takes the lines it is written for.
        window.setFont(QFont(kBrandFontFamily.toString()));
        auto* column = new QVBoxLayout(&window);
        column->setContentsMargins(0, 0, 0, 0);
        auto* card = new QWidget(&window);
        auto* cardColumn = new QVBoxLayout(card);
        cardColumn->setContentsMargins(0, 0, 0, 0);
        auto* label =
            new ElidedLabel(kFourLines, TokenLabel::Role::Secondary, 14, QFont::Normal, card);
        label->setMaximumLines(maxLines);
        cardColumn->addWidget(label);
        const int spacing = QFontMetrics(label->textFont()).lineSpacing();
        // A card of a fixed height, as a list's cards are.
        if (cardLines > 0)
            card->setFixedHeight(cardLines * spacing);
        column->addWidget(card);
        column->addStretch(1);
        window.resize(kColumnWidth, 400);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // These two checks confirm what the data rows assume: the label has the whole column and
        // the text needs four lines there. If a font or margin changes, the test stops here
        // instead of at a puzzling line count.
        QCOMPARE(label->width(), kColumnWidth);
        QCOMPARE(wrappedLineCount(kFourLines, label->textFont(), kColumnWidth), 4);

        // Taken from what is painted, not from what the label says it shows.
        const QStringList lines = testing::paintedLines(&window, label);
        QCOMPARE(lines.size(), painted);
        QCOMPARE(lines.constLast().endsWith(kEllipsis), cut);
        // The bound leaves out the last line, the only one that may carry the ellipsis.
        for (int i = 0; i + 1 < lines.size(); ++i)
            QVERIFY2(!lines.at(i).contains(kEllipsis), qPrintable(lines.at(i)));
        // Wrapping drops just the space at each break, so joining the lines with spaces must give
        // the text back.
        if (!cut)
            QCOMPARE(lines.join(u' '), kFourLines);
        // The recording covers every widget in the window, hence the filter on the label. Up to
        // one pixel of a run may be cut off on either axis.
        const QList<testing::DrawnText> drawn = testing::recordDrawnTexts(&window);
        for (const testing::DrawnText& run : drawn) {
            if (run.widget == label) {
                QVERIFY2(run.cutWidth() <= 1 && run.cutHeight() <= 1, qPrintable(run.text));
            }
        }
        // Holds only where the label sets its own height: a fixed card decides it otherwise, and a
        // one-line label goes by its size hint instead of by line spacing.
        if (cardLines == 0 && maxLines > 1)
            QCOMPARE(label->height(), painted * spacing);

        QCOMPARE(QAccessible::queryAccessibleInterface(label)->text(QAccessible::Name), kFourLines);
        // The tool tip is shared by the whole application, so an earlier one is hidden first.
        // Sending the event directly avoids waiting for the hover delay.
        QToolTip::hideText();
        const QPoint middle = label->rect().center();
        QHelpEvent help(QEvent::ToolTip, middle, label->mapToGlobal(middle));
        QCoreApplication::sendEvent(label, &help);
        // A label that shows everything offers no tool tip, as it would only repeat the text.
        QCOMPARE(QToolTip::isVisible(), cut);
        if (cut)
            QCOMPARE(QToolTip::text(), kFourLines);
        // Keeps this row's tool tip from being taken for the next one's.
        QToolTip::hideText();
    }

    void elidedLines_giveTheLinesOfMeasuringEveryPiece_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("lines");
        const QList<std::pair<const char*, QString>> texts{
            {"sentence",
             u"Otoparkın B blok tarafındaki lambalar iki gündür yanmıyor, akşamları giriş çok "
             u"karanlık oluyor ve kamera görüntüsü de alınamıyor."_s},
            {"loose spaces", u"  Asansör\n\n 3. katta   duruyor;\tkapı  açılmıyor.  "_s},
            {"long word",
             u"Kazan dairesindeki sirkülasyonpompasıarızalıolduğuiçinsıcaksugelmiyor ve "
             u"petekler soğuk."_s},
            {"hyphens and slashes",
             u"Çatı-katı/teras su-yalıtımı bozuldu; tavan-boyası kabardı, acil-müdahale."_s},
            {"short", u"Su kaçağı."_s},
            {"reporter", u"Oluşturan: Elif Şahin (Kiracı) · 0532 111 22 33 · elif@example.com"_s},
            {"empty", QString()},
            {"only spaces", u"   "_s},
        };
        for (const auto& [name, text] : texts) {
            // Eight texts at eight widths and three line counts make 192 rows. The widths run from
            // 0, where nothing fits, to 900, so the extremes are compared with the reference as
            // well.
            for (const int width : {0, 8, 37, 90, 161, 240, 413, 900}) {
                for (const int lines : {1, 2, 3})
                    QTest::addRow("%s, %d px, %d lines", name, width, lines)
                        << text << width << lines;
            }
        }
    }

    void elidedLines_giveTheLinesOfMeasuringEveryPiece()
    {
        QFETCH(QString, text);
        QFETCH(int, width);
        QFETCH(int, lines);
        // Taken from a label so that the measuring uses the font a real one would have at this
        // size.
        const QFont font = TokenLabel({}, TokenLabel::Role::Secondary, 14).font();
        QCOMPARE(elidedLines(text, font, width, lines).join(u'\n'),
                 testing::cutByMeasuringEveryPiece(text, font, width, lines));
    }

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
        // A label that gives no positive height for a width is sized by its hint instead.
        label.resize(width, label.heightForWidth(width) > 0 ? label.heightForWidth(width)
                                                            : label.sizeHint().height());
        label.show();
        QVERIFY(QTest::qWaitForWindowExposed(&label));

        const QStringList shown = label.shownText().split(u'\n');
        QCOMPARE(shown.size(), shownLines);
        QCOMPARE(shown.constLast().endsWith(kEllipsis), cut);
        const QFontMetrics metrics(label.textFont());
        // The ellipsis counts too: a cut line must fit the width with it included.
        for (const QString& line : shown)
            QVERIFY2(metrics.horizontalAdvance(line) <= width, qPrintable(line));
        if (!cut)
            QCOMPARE(shown.join(u' '), kLong);

        // The text handed back is the one that was set, not the shortened one on screen.
        QCOMPARE(label.text(), kLong);
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&label);
        QCOMPARE(accessible->text(QAccessible::Name), kLong);
        // The height follows the lines in use, not the maximum: at 900 px a label allowed two
        // lines shows one and is one line spacing high.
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

    // The label remembers the lines it last laid out; every change must lay them out again.
    void shownLines_followEveryChange_data()
    {
        QTest::addColumn<Look>("changed");
        const Look look;
        QTest::newRow("text") << Look{
            look, [](Look& l) {
                l.text = u"Papatya Sokak No 12, Lale Sitesi Yönetimi ve Bahçelievler Mahallesi"_s;
            }};
        QTest::newRow("width") << Look{look, [](Look& l) { l.width -= 50; }};
        QTest::newRow("size") << Look{look, [](Look& l) { l.pixelSize = 17; }};
        QTest::newRow("weight") << Look{look, [](Look& l) { l.weight = QFont::Black; }};
        QTest::newRow("letter spacing") << Look{look, [](Look& l) { l.letterSpacing = 2; }};
        QTest::newRow("lines") << Look{look, [](Look& l) { l.lines = 1; }};
    }
    void shownLines_followEveryChange()
    {
        QFETCH(Look, changed);
        ElidedLabel label(kLong, TokenLabel::Role::Muted, 13, QFont::Normal);
        Look{}.applyTo(label);
        // Reading the lines here makes the label lay them out once, so the change that follows
        // meets remembered ones.
        const QString before = label.shownText();

        changed.applyTo(label);

        // A label built with the changed settings has no memory of the earlier lines.
        ElidedLabel fresh(kLong, TokenLabel::Role::Muted, 13, QFont::Normal);
        changed.applyTo(fresh);
        QVERIFY2(label.shownText() != before,
                 "the change should alter the lines: it tests nothing");
        QCOMPARE(label.shownText(), fresh.shownText());
    }

    // A wrapped label answers heights from the lines it would show, without laying them out when
    // the text fits, and from the widths it remembers: every answer must be what the lines give.
    void wrappedHeight_isTheShownLinesAtEveryWidth_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qreal>("letterSpacing");
        QTest::addColumn<int>("lines");
        QTest::newRow("short") << u"Aidat"_s << 0.0 << 2;
        QTest::newRow("long, two lines") << kLong << 0.0 << 2;
        QTest::newRow("long, three lines") << kLong << 0.0 << 3;
        QTest::newRow("line break") << u"Lale Sitesi\nPapatya Sokak"_s << 0.0 << 2;
        QTest::newRow("one long word") << u"Bahçelievlermahallesipapatyasokak"_s << 0.0 << 2;
        QTest::newRow("letter spacing") << kLong << 2.0 << 3;
    }
    void wrappedHeight_isTheShownLinesAtEveryWidth()
    {
        QFETCH(QString, text);
        QFETCH(qreal, letterSpacing);
        QFETCH(int, lines);
        ElidedLabel label(text, TokenLabel::Role::Muted, 13, QFont::DemiBold);
        label.setLetterSpacing(letterSpacing);
        label.setMaximumLines(lines);
        // The top and bottom margins add the 6 px expected below. The side margins take 8 px from
        // the text, so at a width of 100 it has 92.
        label.setContentsMargins(3, 2, 5, 4);
        const int spacing = QFontMetrics(label.textFont()).lineSpacing();
        QList<int> widths;
        // Narrows from 700 to 21, then widens again from 20 in other steps. The label thus meets
        // remembered widths from both directions, and the second pass also asks for widths the
        // first one skipped, such as 20 and 31.
        for (int width = 700; width >= 20; width -= 7)
            widths << width;
        for (int width = 20; width <= 700; width += 11)
            widths << width;
        for (const int width : std::as_const(widths)) {
            const int asked = label.heightForWidth(width);
            label.resize(width, asked);
            // Lines are separated by breaks, so their number is one more: no break means one line.
            const int shown = int(label.shownText().count(u'\n')) + 1;
            // With a line spacing of 16, two shown lines must have asked for 2 * 16 + 6 = 38 px.
            QVERIFY2(
                asked == shown * spacing + 6,
                qPrintable(u"at %1 px: %2 px for %3 lines"_s.arg(width).arg(asked).arg(shown)));
        }
    }

    // Given the width it asks for, a one-line label shows its whole text, whichever way its
    // advance was rounded (a row of facts gives each its size hint).
    void atItsSizeHint_showsTheWholeText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("weight");
        for (const QString& text :
             {u"Bakım / arıza"_s, u"Başlangıç: 12.12.2026"_s, u"Bitiş: 17.12.2026"_s, u"Toplantı"_s,
              u"Lale Bahçesi Sitesi"_s, u"Ayşe Yılmaz"_s}) {
            for (const int weight : {int(QFont::Normal), int(QFont::Bold)})
                QTest::addRow("%s, %d", qPrintable(text), weight) << text << weight;
        }
    }
    void atItsSizeHint_showsTheWholeText()
    {
        QFETCH(QString, text);
        QFETCH(int, weight);
        ElidedLabel label(text, TokenLabel::Role::Muted, 12, QFont::Weight(weight));
        label.resize(label.sizeHint());
        QCOMPARE(label.shownText(), text);
        // Four pixels less must already cut the text, which shows that the hint holds no such
        // spare width that would hide a rounding error.
        label.resize(label.sizeHint().width() - 4, label.sizeHint().height());
        QVERIFY(label.shownText().endsWith(u'…'));
    }

    // Reserved lines keep their room whatever the text fills, at every width: the cards of a long
    // list stay equally high. The lines shown are those of the same maximum, from the top.
    void reservedLines_keepTheirRoomWhateverTheTextFills_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("lines");
        QTest::newRow("empty") << QString() << 3;
        QTest::newRow("short") << u"Aidat"_s << 3;
        QTest::newRow("long") << kLong << 3;
        QTest::newRow("long, two lines") << kLong << 2;
        QTest::newRow("one line") << kLong << 1;
    }
    void reservedLines_keepTheirRoomWhateverTheTextFills()
    {
        QFETCH(QString, text);
        QFETCH(int, lines);
        ElidedLabel label(text, TokenLabel::Role::Secondary, 14, QFont::Normal);
        label.setReservedLines(lines);
        label.setContentsMargins(0, 2, 0, 4);
        // The reference: the same text with the same number of lines as a maximum, without
        // reserved room.
        ElidedLabel upTo(text, TokenLabel::Role::Secondary, 14, QFont::Normal);
        upTo.setMaximumLines(lines);
        const QFontMetrics metrics(label.textFont());
        // One reserved line takes the font's height and several take the line spacing each: three
        // lines at a spacing of 20 give 60, and the margins of 2 and 4 make it 66.
        const int room = lines == 1 ? metrics.height() : lines * metrics.lineSpacing();
        // The height does not depend on the width, so a layout must not be told that it does.
        QVERIFY(!label.hasHeightForWidth());
        QCOMPARE(label.sizeHint().height(), room + 6);
        for (const int width : {40, 180, 420, 900}) {
            QCOMPARE(label.heightForWidth(width), room + 6);
            label.resize(width, room + 6);
            upTo.resize(width, upTo.heightForWidth(width));
            // Reserving room may change the height but not where the text breaks or is cut.
            QCOMPARE(label.shownText(), upTo.shownText());
        }
        QCOMPARE(label.text(), text);
    }

    // A word wider than the label (an e-mail address) breaks where it must over the lines it may
    // take, no line wider than the label; only what does not fit in them is cut.
    void longWord_breaksAnywhere_noLineWiderThanTheLabel_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("lines");
        QTest::addColumn<int>("shownLines");
        QTest::addColumn<bool>("cut");
        QTest::newRow("address over two lines")
            << u"muhasebe.birimi@marmara-yonetim.com.tr"_s << 2 << 2 << false;
        QTest::newRow("address longer than two lines")
            << u"muhasebe.birimi.ve.raporlama.ekibi@marmara-site-yonetim-hizmetleri.com.tr"_s << 2
            << 2 << true;
        // Three lines are allowed but two suffice, so the label must not use more than it needs.
        QTest::newRow("name with a long word")
            << u"Bahçelievlermahallesipapatyasokak Sitesi"_s << 3 << 2 << false;
    }
    void longWord_breaksAnywhere_noLineWiderThanTheLabel()
    {
        QFETCH(QString, text);
        QFETCH(int, lines);
        QFETCH(int, shownLines);
        QFETCH(bool, cut);
        QWidget window;
        auto* column = new QVBoxLayout(&window);
        auto* label = new ElidedLabel(text, TokenLabel::Role::Primary, 14, QFont::Medium, &window);
        label->setMaximumLines(lines);
        column->addWidget(label);
        column->addStretch(1);
        // The layout keeps its default margins, so the label is narrower than the window; its own
        // contents width is therefore the limit for the lines.
        window.resize(200, 200);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QStringList shown = label->shownText().split(u'\n');
        QCOMPARE(shown.size(), shownLines);
        // Fractional metrics are used so that a line wider by part of a pixel is not hidden by
        // rounding to whole ones.
        const QFontMetricsF metrics(label->textFont());
        for (const QString& line : shown) {
            QVERIFY2(metrics.horizontalAdvance(line) <= label->contentsRect().width(),
                     qPrintable(line));
        }
        QCOMPARE(shown.constLast().endsWith(kEllipsis), cut);
        // A break inside a word loses no character, while a break between words loses a space.
        // Removing the spaces on both sides lets one comparison serve both and still shows that no
        // other character went missing.
        if (!cut)
            QCOMPARE(shown.join(QString()).remove(u' '), QString(text).remove(u' '));
        // Every line is given its room.
        QCOMPARE(label->height(), shownLines * QFontMetrics(label->textFont()).lineSpacing());
        QCOMPARE(label->text(), text);
    }
};

VELMORA_TEST(TestElidedLabel)
#include "tst_elided_label.moc"
