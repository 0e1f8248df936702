/*
 * Compares text that is measured or drawn from kept results with what Qt gives when it starts from
 * the string. Label sizes are checked by asking the same object twice, once through TokenLabel and
 * once through the QLabel method called by its qualified name; TextMeasure is checked against
 * QFontMetrics. Drawings are made both ways on equal surfaces and must match in every pixel. Many
 * cases are pairs of slots: the one ending in _data fills a table, often with functions that set
 * up or change a label, and its partner fetches each row by column name.
 */
#include "../../support/image_difference.h"
#include "shared/theme/app_fonts.h"
#include "shared/widgets/action_button.h"
#include "shared/widgets/elided_label.h"
#include "shared/widgets/material_icon.h"
#include "shared/widgets/text_button.h"
#include "shared/widgets/text_measure.h"
#include "shared/widgets/token_label.h"
#include "test_registry.h"
#include "themed_application.h"

#include <functional>
#include <QFontMetrics>
#include <QtTest>

using namespace velmora;
using namespace Qt::StringLiterals;

namespace {

// What a painter draws on a white image, in the text colour the chips use.
QImage drawnOnImage(const std::function<void(QPainter&)>& draw)
{
    // Both ways of drawing get the same size, format, background, hints and pen, so two images can
    // differ only through the draw function. Whatever falls outside 260 by 90 pixels is lost and
    // not compared, so an area used in a test should lie within it.
    QImage image(QSize(260, 90), QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels; without the fill two equal drawings could compare as
    // different.
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setPen(QColor(21, 101, 192));
    draw(painter);
    return image;
}

QImage drawnBy(const TextMeasure& measure, const QRectF& area, int flags)
{
    // The painter's font is not set here, so the measure has to bring the font it was built with.
    return drawnOnImage([&](QPainter& painter) { measure.draw(painter, area, flags); });
}

QImage drawnByQPainter(const QString& text, const QFont& font, const QRectF& area, int flags)
{
    return drawnOnImage([&](QPainter& painter) {
        // drawText takes its font from the painter, so it must be set before the text is drawn.
        painter.setFont(font);
        painter.drawText(area, flags, text);
    });
}

} // namespace

// Labels and text buttons remember what their text measured, since layouts ask again and again;
// whatever changes the text's size must be measured anew.
class TestTextMeasures : public QObject {
    Q_OBJECT

    using Change = std::function<void(TokenLabel&)>;

private slots:
    // Qt Test runs this slot once, before the first test function, so the labels and buttons below
    // are built under the applied theme.
    void initTestCase() { testing::applyThemeForTest(); }

    // Each row holds one change to a label that has already told its height. A row must alter the
    // height at 180 pixels, or the test rejects it.
    void wrappedLabel_height_followsEveryChange_data()
    {
        // Qt 6 works out the meta type of a copyable type by itself, so a std::function can be a
        // table column without being declared to Qt.
        QTest::addColumn<Change>("change");
        QTest::newRow("text") << Change([](TokenLabel& label) {
            label.setText(label.text() + u" ve bir cümle daha, iki satır sürecek kadar uzun"_s);
        });
        // Larger letters act twice: the lines grow taller, and fewer words fit on each.
        QTest::newRow("font") << Change(
            [](TokenLabel& label) { label.setFont(fontWithPixelSize(label.font(), 22)); });
        QTest::newRow("style sheet") << Change([](TokenLabel& label) {
            label.setStyleSheet(u"font-size: 24px;"_s);
            label.ensurePolished(); // a sheet takes effect when the label is polished
        });
        // The sides take 30 + 30 of the 180 pixels, leaving 120 for the words, while top and
        // bottom add 20 to the height.
        QTest::newRow("contents margins")
            << Change([](TokenLabel& label) { label.setContentsMargins(30, 10, 30, 10); });
        // The margin counts on all four sides: 24 pixels less for the words and 24 more in height.
        QTest::newRow("margin") << Change([](TokenLabel& label) { label.setMargin(12); });
        // In a left-aligned label the indent comes off the width, 180 - 60 = 120 pixels, so the
        // words wrap sooner though the font and text stay the same.
        QTest::newRow("indent") << Change([](TokenLabel& label) { label.setIndent(60); });
        // Here the height has to fall: the lines the text was wrapped into become one.
        QTest::newRow("no wrapping") << Change([](TokenLabel& label) { label.setWordWrap(false); });
        // The old text stays as a paragraph, so the heading above it is what adds height.
        QTest::newRow("rich text") << Change([](TokenLabel& label) {
            label.setTextFormat(Qt::RichText);
            label.setText(u"<h1>Aidat borcu</h1><p>"_s + label.text() + u"</p>"_s);
        });
    }

    // Asks for heights first, so that the label has something to forget, then applies the row's
    // change and asks again. The qualified QLabel call passes over the label's own override on the
    // same object, so it gives the height for the label's present state.
    void wrappedLabel_height_followsEveryChange()
    {
        QFETCH(Change, change);
        constexpr int kWidth = 180;
        TokenLabel label(u"Bu ay tahsil edilmeyen aidatlar ve gecikme bedelleri"_s,
                         TokenLabel::Role::Primary, 14);
        label.setWordWrap(true);
        const int before = label.heightForWidth(kWidth);
        QCOMPARE(label.heightForWidth(kWidth), before); // remembered
        // A second width, 360, is asked before the change as well. Asking it again at the end
        // shows whether a height for a width other than the last one asked survived the change.
        QCOMPARE(label.heightForWidth(kWidth * 2), label.QLabel::heightForWidth(kWidth * 2));

        change(label);

        const int after = label.heightForWidth(kWidth);
        QCOMPARE(after, label.QLabel::heightForWidth(kWidth));
        // If the height were the same before and after, a stale answer would pass the comparison
        // above, so such a row counts as a failure.
        QVERIFY2(after != before, "the change should alter the height: the case tests nothing");
        QCOMPARE(label.heightForWidth(kWidth * 2), label.QLabel::heightForWidth(kWidth * 2));
    }

    // Wide enough for one line, the label answers without laying the text out: at every width
    // its height must still be what QLabel itself would measure, below zero too.
    void wrappedLabel_heightAtEveryWidth_isQLabels_data()
    {
        QTest::addColumn<Change>("setUp");
        QTest::newRow("short") << Change([](TokenLabel& label) { label.setText(u"Aidat"_s); });
        QTest::newRow("long") << Change([](TokenLabel& label) {
            label.setText(u"Bu ay tahsil edilmeyen aidatlar, gecikme bedelleri ve ortak alan "
                          u"giderlerinin dağıtımı"_s);
        });
        // A newline splits the text at any width, so being wide enough for all the letters does
        // not make this a one-line text.
        QTest::newRow("line break")
            << Change([](TokenLabel& label) { label.setText(u"Blok A\nDaire 12"_s); });
        // Under AutoText Qt looks at the text itself and takes these tags for markup, so measuring
        // the characters as they stand would give a wrong height.
        QTest::newRow("markup read as markup") << Change([](TokenLabel& label) {
            label.setTextFormat(Qt::AutoText);
            label.setText(u"<b>Aidat</b><br>borcu"_s);
        });
        // The spacing adds about 1.5 pixels for each of the 19 characters, some 28 in all. A width
        // reckoned without it would call the text one line too soon.
        QTest::newRow("letter spacing, bold") << Change([](TokenLabel& label) {
            QFont font = fontWithPixelSize(label.font(), 17, QFont::Black);
            font.setLetterSpacing(QFont::AbsoluteSpacing, 1.5);
            label.setFont(font);
            label.setText(u"GÜVENLİK HİZMETLERİ"_s);
        });
        // With left alignment the text gets the width less 14 + 22 for the contents margins, 2 * 3
        // for the margin and 9 for the indent, 51 together. At 180 that leaves 129 pixels, and
        // below 51 nothing is left, though the label must still answer as QLabel does.
        QTest::newRow("margins and indent") << Change([](TokenLabel& label) {
            label.setText(u"Ödeme bildirimi bekliyor"_s);
            label.setContentsMargins(14, 4, 22, 4);
            label.setMargin(3);
            label.setIndent(9);
        });
        // The border takes room on each side, as a margin does, though no margin has been set.
        QTest::newRow("frame") << Change([](TokenLabel& label) {
            label.setFrameShape(QFrame::Box);
            label.setText(u"Kayıt Merkezi"_s);
        });
    }
    void wrappedLabel_heightAtEveryWidth_isQLabels()
    {
        QFETCH(Change, setUp);
        // The label starts without text; every row's function sets it, after wrapping has been
        // turned on.
        TokenLabel label({}, TokenLabel::Role::Primary, 14);
        label.setWordWrap(true);
        setUp(label);
        // Wide first, as a settling window asks, then every width down to a word per line.
        for (int width = 900; width >= 8; width -= 3)
            QCOMPARE(label.heightForWidth(width), label.QLabel::heightForWidth(width));
        // The way down went from 900 to 9 in steps of three; this one goes up from 8 in steps of
        // five. Most widths are therefore new, and they come in the opposite order, so an answer
        // that leaned on the width asked before would show.
        for (int width = 8; width <= 900; width += 5)
            QCOMPARE(label.heightForWidth(width), label.QLabel::heightForWidth(width));
        // A box narrower than its margins asks below zero (a page laid out before its width).
        for (int width : {-1, -32, -76, -2000})
            QCOMPARE(label.heightForWidth(width), label.QLabel::heightForWidth(width));
    }

    // A plain label measures its size hints with fewer layouts than QLabel: they must be
    // QLabel's, wrapped or not, after every change of what they depend on.
    void plainLabel_sizeHints_areQLabels_data()
    {
        // A row has two steps: setUp builds the label's first state, and change alters it once its
        // hints have been asked for.
        QTest::addColumn<Change>("setUp");
        QTest::addColumn<Change>("change");
        // QLabel keeps its hints through a new minimum height or maximum width, where the label
        // measures anew: it is compared with a label set up afresh.
        QTest::addColumn<bool>("afresh");
        // Calling an empty std::function throws, so rows without a second step carry this one,
        // which does nothing.
        const Change none = [](TokenLabel&) {};
        const QString longText =
            u"Bu ay tahsil edilmeyen aidatlar, gecikme bedelleri ve ortak alan "
            u"giderlerinin blok ve daire bazında dağıtımı"_s;
        // The texts differ in where a line may end: between words, at a newline, or nowhere inside
        // a single long word, which sets how narrow a wrapped label can get.
        const QStringList texts{
            u"Aidat"_s,      u"Ödeme bildirimi bekliyor"_s, u"Bahçelievlermahallesi"_s,
            longText,        u"Blok A\nDaire 12"_s,         u"Kira / Aidat - Ocak"_s,
            u"12.450,00 ₺"_s};
        for (const bool wrap : {true, false}) {
            for (const QString& text : texts) {
                // The text and the wrap flag are captured by value, because the row's function
                // runs long after these loops have ended. Seven texts, wrapped and not, give 14
                // rows.
                QTest::addRow("%s, %s", wrap ? "wrapped" : "one line", qPrintable(text.left(24)))
                    << Change([text, wrap](TokenLabel& label) {
                           label.setWordWrap(wrap);
                           label.setText(text);
                       })
                    << none << false;
            }
        }
        // Copies the long text for the same reason: the rows outlive this function and its local
        // strings.
        const Change wrappedLong = [longText](TokenLabel& label) {
            label.setWordWrap(true);
            label.setText(longText);
        };
        QTest::newRow("then other text")
            << wrappedLong << Change([](TokenLabel& label) { label.setText(u"Kısa bir not"_s); })
            << false;
        QTest::newRow("then font") << wrappedLong << Change([](TokenLabel& label) {
            label.setFont(fontWithPixelSize(label.font(), 21, QFont::Bold));
        }) << false;
        QTest::newRow("then letter spacing") << wrappedLong << Change([](TokenLabel& label) {
            QFont font = label.font();
            font.setLetterSpacing(QFont::AbsoluteSpacing, 1.5);
            label.setFont(font);
        }) << false;
        QTest::newRow("then margins, margin and indent")
            << wrappedLong << Change([](TokenLabel& label) {
                   label.setContentsMargins(14, 4, 22, 6);
                   label.setMargin(3);
                   label.setIndent(9);
               })
            << false;
        QTest::newRow("then a frame")
            << wrappedLong << Change([](TokenLabel& label) { label.setFrameShape(QFrame::Box); })
            << false;
        // An indent belongs to an edge the text is aligned to. Centred text has no such edge, so
        // the 12 pixels must not enter the hints.
        QTest::newRow("then centred") << wrappedLong << Change([](TokenLabel& label) {
            label.setAlignment(Qt::AlignCenter);
            label.setIndent(12);
        }) << false;
        // The last column is true here and for the minimum height, the two changes after which the
        // label itself is no fair model for QLabel's answer.
        QTest::newRow("then a maximum width")
            << wrappedLong << Change([](TokenLabel& label) { label.setMaximumWidth(260); }) << true;
        QTest::newRow("then a minimum height")
            << wrappedLong << Change([](TokenLabel& label) { label.setMinimumHeight(90); }) << true;
        QTest::newRow("then a minimum width")
            << wrappedLong << Change([](TokenLabel& label) { label.setMinimumWidth(120); })
            << false;
        QTest::newRow("then unwrapped")
            << wrappedLong << Change([](TokenLabel& label) { label.setWordWrap(false); }) << false;
        QTest::newRow("then focusable")
            << wrappedLong << Change([](TokenLabel& label) { label.setFocusPolicy(Qt::TabFocus); })
            << false;
        // QLabel lays selectable text out through a text document instead of as plain text, so its
        // hints can differ from those of the same words before the change.
        QTest::newRow("then selectable") << wrappedLong << Change([](TokenLabel& label) {
            label.setTextInteractionFlags(Qt::TextSelectableByMouse);
        }) << false;
        QTest::newRow("then markup") << wrappedLong << Change([](TokenLabel& label) {
            label.setTextFormat(Qt::RichText);
            label.setText(u"<b>Aidat</b> borcu ve <i>gecikme</i> bedeli"_s);
        }) << false;
    }
    // The hints are asked for before the change, so that both the label and the QLabel beneath it
    // have something kept. After the change the label's own answers must match QLabel's, taken
    // from the same object or from a fresh one as the row says.
    void plainLabel_sizeHints_areQLabels()
    {
        QFETCH(Change, setUp);
        QFETCH(Change, change);
        QFETCH(bool, afresh);
        TokenLabel label({}, TokenLabel::Role::Primary, 14);
        setUp(label);
        QCOMPARE(label.sizeHint(), label.QLabel::sizeHint());
        QCOMPARE(label.minimumSizeHint(), label.QLabel::minimumSizeHint());
        change(label);
        // This label goes through the same two steps, but the test asks it for no hint in between,
        // so QLabel measures it from its final state.
        TokenLabel fresh({}, TokenLabel::Role::Primary, 14);
        setUp(fresh);
        change(fresh);
        const TokenLabel& measured = afresh ? fresh : label;
        QCOMPARE(label.sizeHint(), measured.QLabel::sizeHint());
        QCOMPARE(label.minimumSizeHint(), measured.QLabel::minimumSizeHint());
    }

    // Follows two widgets through a longer text and then a larger size. The elided label's width
    // is checked to the pixel against QFontMetrics; the button's hint is only required to grow.
    void oneLineTexts_sizeHint_followsTextAndSize()
    {
        ElidedLabel elided(u"Lale Sitesi"_s, TokenLabel::Role::Primary, 14, QFont::Normal);
        TextButton button(u"Tümünü gör"_s);
        const auto advanceOf = [](const QFont& font, const QString& text) {
            return QFontMetrics(font).horizontalAdvance(text);
        };
        const int elidedBefore = elided.sizeHint().width();
        const int buttonBefore = button.sizeHint().width();
        // The hint is the advance of the whole text, not of a shortened one, so a layout that
        // follows it has room to show everything.
        QCOMPARE(elidedBefore, advanceOf(elided.textFont(), elided.text()));

        elided.setText(u"Lale Sitesi, A Blok ve otopark"_s);
        button.setText(u"Tüm duyuruları gör"_s);
        QCOMPARE(elided.sizeHint().width(), advanceOf(elided.textFont(), elided.text()));
        QVERIFY(elided.sizeHint().width() > elidedBefore);
        QVERIFY(button.sizeHint().width() > buttonBefore);

        // Taken after the text has changed, so the growth checked below can only come from the
        // larger pixel size and not from the longer text.
        const QSize elidedLonger = elided.sizeHint();
        const QSize buttonLonger = button.sizeHint();
        elided.setPixelSize(20);
        button.setPixelSize(20);
        QCOMPARE(elided.sizeHint().width(), advanceOf(elided.textFont(), elided.text()));
        QVERIFY(elided.sizeHint().width() > elidedLonger.width());
        QVERIFY(elided.sizeHint().height() > elidedLonger.height());
        QVERIFY(button.sizeHint().width() > buttonLonger.width());
        QVERIFY(button.sizeHint().height() > buttonLonger.height());
    }

    // A button whose text or font has changed must give the same hint as a new button built with
    // the final text and font, which has no earlier measure to fall back on.
    void actionButton_sizeHint_followsTextAndFont()
    {
        ActionButton button(u"Detay"_s);
        const QSize before = button.sizeHint();
        button.setText(u"Daireyi borçlandır"_s);
        QCOMPARE(button.sizeHint(), ActionButton(u"Daireyi borçlandır"_s).sizeHint());
        QVERIFY(button.sizeHint().width() > before.width());

        // The label's size is the button's own; its letters follow the widget's font.
        const QSize longer = button.sizeHint();
        // Four pixels for each of the 18 characters make the text about 72 pixels wider, while the
        // letters themselves keep their size.
        QFont spaced = button.font();
        spaced.setLetterSpacing(QFont::AbsoluteSpacing, 4);
        button.setFont(spaced);
        ActionButton fresh(u"Daireyi borçlandır"_s);
        fresh.setFont(spaced);
        QCOMPARE(button.sizeHint(), fresh.sizeHint());
        QVERIFY(button.sizeHint().width() > longer.width());
    }

    // A text shaped once and laid out at each width measures what QFontMetrics measures when it
    // shapes the text anew for every width: at every width, aligned any way, wrapped or not.
    void textMeasure_isQFontMetricsBoundingRect_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qreal>("pixelSize");
        QTest::addColumn<QFont::Weight>("weight");
        QTest::addColumn<qreal>("spacing");
        // Among these are runs of spaces, tabs, carriage returns, U+2028 and an emoji that takes
        // two UTF-16 units, since each can shift where a line ends or how wide it is. With six
        // fonts the 13 texts give 78 rows.
        const QStringList texts{
            u"Aidat"_s,
            u"Ödeme bildirimi bekliyor"_s,
            u"Bu ay tahsil edilmeyen aidatlar, gecikme bedelleri ve ortak alan giderlerinin "
            u"blok ve daire bazında dağıtımı"_s,
            u"Kira / Aidat - Ocak"_s,
            u"12.450,00 ₺"_s,
            u"  iki  boşluklu   metin  "_s,
            u"e-posta: yonetim@velmora.test, telefon +90 212 555 01 02"_s,
            u"Bahçelievlermahallesiyönetimkuruluşu ve kısa sözcükler"_s,
            u"🏢 Gül Sitesi · A Blok · No 5"_s,
            u"İŞLEM GEÇMİŞİ"_s,
            u"Blok A\nDaire 12\n\nNot: anahtar yönetimde"_s,
            u"Ad\tSoyad\tTelefon"_s,
            u"Satır\r\nsonu ve\u2028ayraç"_s};
        const struct {
            qreal pixelSize;
            QFont::Weight weight;
            qreal spacing;
        } fonts[] = {{14, QFont::Normal, 0},   {13, QFont::Medium, 0},  {17, QFont::Bold, 0},
                     {12.5, QFont::Normal, 0}, {22, QFont::Black, 1.5}, {11, QFont::DemiBold, 0.4}};
        for (const QString& text : texts) {
            for (const auto& font : fonts) {
                // The row name leaves out the letter spacing; the pixel sizes all differ, so each
                // font still gets a name of its own.
                QTest::addRow("%s, %g px, weight %d", qPrintable(text.left(20)), font.pixelSize,
                              int(font.weight))
                    << text << font.pixelSize << font.weight << font.spacing;
            }
        }
    }

    // One measure answers for every width and alignment in turn, so anything left over from an
    // earlier layout would show in a later answer. QFontMetrics starts from the string each time
    // and gives the expected rectangle.
    void textMeasure_isQFontMetricsBoundingRect()
    {
        QFETCH(QString, text);
        QFETCH(qreal, pixelSize);
        QFETCH(QFont::Weight, weight);
        QFETCH(qreal, spacing);
        QFont font = fontWithPixelSize(QApplication::font(), pixelSize, weight);
        // With 0 the font's spacing is left as it came, rather than set to an absolute spacing of
        // zero.
        if (spacing > 0)
            font.setLetterSpacing(QFont::AbsoluteSpacing, spacing);
        // A text the measure does not handle is measured by QFontMetrics itself, and the
        // comparison below would then prove nothing.
        QVERIFY(TextMeasure::handles(text));
        TextMeasure measure(text, font);
        const QFontMetrics metrics(font);
        const int alignments[] = {Qt::AlignLeft | Qt::AlignTop, Qt::AlignRight | Qt::AlignTop,
                                  Qt::AlignLeft | Qt::AlignBottom,
                                  Qt::AlignRight | Qt::AlignVCenter,
                                  Qt::AlignHCenter | Qt::AlignTop};
        for (const int alignment : alignments) {
            for (const int flags : {alignment, alignment | int(Qt::TextWordWrap)}) {
                // Runs from -20 to 757, 112 widths for each set of flags, so widths with no room
                // at all are covered too.
                for (int width = -20; width <= 760; width += 7) {
                    // The measure is given no height, yet bottom and centre alignment place the
                    // text by it. The rectangles agree only if the measure also reckons with 2000:
                    // a text 40 pixels high aligned to the bottom has its top at 1960 in both.
                    const QRect expected = metrics.boundingRect(0, 0, width, 2000, flags, text);
                    QVERIFY2(
                        measure.boundingRect(width, flags) == expected,
                        qPrintable(u"flags %1 at %2: %3 instead of %4"_s.arg(flags).arg(width).arg(
                            QDebug::toString(measure.boundingRect(width, flags)),
                            QDebug::toString(expected))));
                }
                QCOMPARE(measure.boundingRect(2000, flags),
                         metrics.boundingRect(0, 0, 2000, 2000, flags, text));
            }
        }
        // A single advance describes a text only if it stays on one line and has no tab, whose
        // width depends on where it stands.
        const bool oneLine = std::none_of(text.cbegin(), text.cend(), [](QChar c) {
            return c == u'\n' || c == u'\r' || c == u'\t' || c == QChar::LineSeparator;
        });
        if (oneLine) {
            QCOMPARE(measure.advance(), QFontMetricsF(font).horizontalAdvance(text));
            // The integer metrics round the same advance, so the fractional value the measure
            // gives must round to their result.
            QCOMPARE(qRound(measure.advance()), metrics.horizontalAdvance(text));
        }
    }

    // Texts laid out in ways of their own are not kept shaped: QFontMetrics measures them and
    // QPainter draws them.
    void textMeasure_leavesOtherTextsAlone()
    {
        // Not the painter's own font, so that one left unset shows.
        const QFont font = fontWithPixelSize(QApplication::font(), 17, QFont::Bold);
        const QFontMetrics metrics(font);
        // Beside the empty text these are a paragraph separator, U+009C, by which Qt parts a
        // longer and a shorter variant of one text, and Arabic, which runs from right to left.
        for (const QString& text :
             {u""_s, u"Paragraf\u2029sonu"_s, u"Uzun\u009cKısa"_s, u"مرحبا بالعالم"_s}) {
            QVERIFY2(!TextMeasure::handles(text), qPrintable(text));
            const TextMeasure measure(text, font);
            const int flags = Qt::AlignRight | Qt::TextWordWrap;
            QCOMPARE(measure.boundingRect(60, flags),
                     metrics.boundingRect(0, 0, 60, 2000, flags, text));
            QCOMPARE(measure.advance(), QFontMetricsF(font).horizontalAdvance(text));
            // The measure must still draw these texts, in its own font and within the given area,
            // although it keeps no shaping for them.
            QVERIFY(drawnBy(measure, QRectF(3, 2, 90, 40), flags)
                    == drawnByQPainter(text, font, QRectF(3, 2, 90, 40), flags));
        }
    }

    // Drawn from its kept shaping, a text is what QPainter::drawText draws from the same text:
    // the chips' one line beside an icon, at a fractional place, cut by a narrow or low area.
    void textMeasure_drawsWhatQPainterDraws_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qreal>("pixelSize");
        QTest::addColumn<QFont::Weight>("weight");
        QTest::addColumn<QRectF>("area");
        QTest::addColumn<int>("flags");
        const int chip = Qt::AlignLeft | Qt::AlignVCenter;
        // A width of 0 in the area stands for the text's own width. That depends on the fonts, so
        // the table cannot state it and the test fills it in.
        QTest::newRow("filter pill") << u"🌐 SaaS Müşterileri (4)"_s << 13.0 << QFont::DemiBold
                                     << QRectF(36, 0.5, 0, 33) << chip;
        QTest::newRow("view pill")
            << u"Genel Bakış"_s << 13.5 << QFont::Bold << QRectF(41.5, 0.5, 0, 39) << chip;
        QTest::newRow("status chip")
            << u"🎨 White-Label"_s << 12.0 << QFont::ExtraBold << QRectF(10, 5, 0, 15.5) << chip;
        // Without wrapping the line is longer than 40 pixels, and drawText clips what does not fit
        // its rectangle; the measure has to cut at the same pixel.
        QTest::newRow("cut by width")
            << u"Ödeme bekleniyor"_s << 12.0 << QFont::ExtraBold << QRectF(10, 5, 40, 16) << chip;
        // The area is 8 pixels high for letters of size 12. Being centred vertically, the line is
        // cut above and below.
        QTest::newRow("cut by height")
            << u"Bekliyor"_s << 12.0 << QFont::ExtraBold << QRectF(10, 5, 0, 8) << chip;
        QTest::newRow("centred, wrapped")
            << u"Aylık Basit Faiz (Aylık Oran × Taksit/Ay Sayısı)"_s << 14.0 << QFont::Normal
            << QRectF(4.25, 3, 150, 70) << int(Qt::AlignCenter | Qt::TextWordWrap);
    }

    void textMeasure_drawsWhatQPainterDraws()
    {
        QFETCH(QString, text);
        QFETCH(qreal, pixelSize);
        QFETCH(QFont::Weight, weight);
        QFETCH(QRectF, area);
        QFETCH(int, flags);
        const QFont font = fontWithPixelSize(QApplication::font(), pixelSize, weight);
        const TextMeasure measure(text, font);
        QVERIFY(TextMeasure::handles(text));
        // Done before either drawing, so both use the widened area. The exact comparison with zero
        // works because the rows give the value as a plain 0.
        if (area.width() == 0) // as wide as the text, and a pixel more, as the chips draw it
            area.setWidth(measure.advance() + 1);
        const QImage drawn = drawnBy(measure, area, flags);
        const QImage expected = drawnByQPainter(text, font, area, flags);
        QVERIFY2(drawn == expected, qPrintable(u"%1 channel levels apart"_s.arg(
                                        testing::largestChannelDifference(drawn, expected))));
    }

    // Labels showing one text in one font share its shaping; each still measures and draws its
    // own text and font as the others change theirs.
    void labelsWithOneText_drawTheirOwnAsTheOthersChange()
    {
        // The first two labels are alike in text and font, while the third differs in weight only,
        // so it must not be given the shaping of the others.
        const QString caption = u"🏢 Hesaplanan Tutar"_s;
        TokenLabel first(caption, TokenLabel::Role::Secondary, 12);
        TokenLabel second(caption, TokenLabel::Role::Secondary, 12);
        TokenLabel bold(caption, TokenLabel::Role::Secondary, 12, QFont::Bold);
        const QList<TokenLabel*> labels{&first, &second, &bold};
        // Sizes the label to its own hint, then builds a plain QLabel with the same text, font,
        // colours and size. Both the hints and the grabbed pixels must agree; when the hints
        // differ the drawings are not compared.
        const auto drawsAsQLabel = [](TokenLabel& label) {
            label.resize(label.sizeHint());
            QLabel twin;
            // QLabel's default is to guess the format from the text; the twin is fixed to plain
            // text so that it reads the characters as they stand.
            twin.setTextFormat(Qt::PlainText);
            twin.setText(label.text());
            twin.setFont(label.font());
            twin.setPalette(label.palette());
            twin.setForegroundRole(label.foregroundRole());
            twin.resize(label.size());
            return label.sizeHint() == twin.sizeHint()
                   && label.grab().toImage() == twin.grab().toImage();
        };
        // This first pass measures and draws every label before anything changes, so any shaping
        // they share is already in use when the first one gets a new text.
        for (TokenLabel* label : labels)
            QVERIFY(drawsAsQLabel(*label));
        // Only the first label changes, but all three are checked again: it must drop the old
        // caption while the other two go on drawing it.
        first.setText(u"Ödendi"_s);
        for (TokenLabel* label : labels)
            QVERIFY2(drawsAsQLabel(*label), qPrintable(label->text()));
        // Now no two labels agree in both text and font: one has another text, one another size,
        // one another weight.
        second.setFont(fontWithPixelSize(second.font(), 15));
        for (TokenLabel* label : labels)
            QVERIFY2(drawsAsQLabel(*label), qPrintable(label->text()));
        QCOMPARE(bold.text(), caption);
        QCOMPARE(second.text(), caption);
    }

    // An icon is drawn from its name shaped once: what QPainter draws from the name in the icon
    // font, drawn again and again, at any place and size, on a high-density image too.
    void materialIcon_drawsWhatQPainterDraws_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<qreal>("size");
        QTest::addColumn<QRectF>("rect");
        QTest::addColumn<qreal>("ratio");
        QTest::newRow("check in a pill") << u"check"_s << 16.0 << QRectF(14, 9, 16, 16) << 1.0;
        QTest::newRow("calendar, fractional place")
            << u"calendar_today"_s << 13.0 << QRectF(10.5, 6.25, 13, 13) << 1.0;
        // The area is larger than the icon, 40 by 30 for a size of 18, so this row shows whether
        // the icon is centred in it.
        QTest::newRow("warning, larger area")
            << u"warning"_s << 18.0 << QRectF(3, 2, 40, 30) << 1.0;
        // A size that is not whole is rounded for the font, here from 17.6 to 18, and the icon
        // must come out at that same size.
        QTest::newRow("fractional size")
            << u"add_business"_s << 17.6 << QRectF(0, 0, 24, 24) << 1.0;
        QTest::newRow("high density") << u"lock"_s << 24.0 << QRectF(0, 0, 24, 24) << 2.0;
    }

    void materialIcon_drawsWhatQPainterDraws()
    {
        QFETCH(QString, name);
        QFETCH(qreal, size);
        QFETCH(QRectF, rect);
        QFETCH(qreal, ratio);
        // Draws on a surface of 60 by 40 logical pixels, which at a ratio of 2 holds 120 by 80
        // real ones.
        const auto drawn = [&](const std::function<void(QPainter&)>& draw) {
            QImage image(QSize(60, 40) * ratio, QImage::Format_ARGB32_Premultiplied);
            // Set before the painter is opened, so that it works in logical units and the same
            // rectangle serves every ratio.
            image.setDevicePixelRatio(ratio);
            image.fill(Qt::white);
            QPainter painter(&image);
            painter.setRenderHint(QPainter::TextAntialiasing);
            draw(painter);
            return image;
        };
        const QColor ink(21, 101, 192);
        const QImage expected = drawn([&](QPainter& painter) {
            QFont font(kIconFontFamily.toString());
            font.setPixelSize(qRound(size));
            // Without this Qt may take glyphs that the icon font lacks from another font, and the
            // expected image would no longer show the icon font alone.
            font.setStyleStrategy(QFont::NoFontMerging);
            painter.setFont(font);
            painter.setPen(ink);
            // The name is drawn as ordinary text; the icon font joins its letters into a single
            // glyph.
            painter.drawText(rect, Qt::AlignCenter, name);
        });
        for (int time = 0; time < 2; ++time) { // shaped the first time, kept the second
            const QImage icon = drawn(
                [&](QPainter& painter) { paintMaterialIcon(painter, rect, name, ink, size); });
            QVERIFY2(icon == expected, qPrintable(u"%1 channel levels apart"_s.arg(
                                           testing::largestChannelDifference(icon, expected))));
        }
        // The icon font turned the name into one glyph, no wider than the icon.
        int left = expected.width();
        // The bounds start crossed, left past the last column and right before the first. An image
        // with nothing drawn leaves them so and fails the check after the loops.
        int right = -1;
        for (int y = 0; y < expected.height(); ++y) {
            for (int x = 0; x < expected.width(); ++x) {
                // The background is pure white, so even the faintest antialiased edge counts as
                // part of the icon.
                if (expected.pixel(x, y) != qRgb(255, 255, 255)) {
                    left = qMin(left, x);
                    right = qMax(right, x);
                }
            }
        }
        QVERIFY(right >= left);
        // The pixels are real ones, so the limit grows with the ratio: 20 for the warning icon of
        // size 18, and (24 + 2) * 2 = 52 for the lock. The warning icon has an area 40 wide, where
        // a name left as letters would run past its limit.
        QVERIFY2(right - left < (size + 2) * ratio, qPrintable(QString::number(right - left)));
    }

    // A plain label draws its text from its kept shaping: pixel for pixel what QLabel draws, in
    // any alignment, wrapped or not, fitting its size or cut by it.
    void plainLabel_drawsWhatQLabelDraws_data()
    {
        using Setting = std::function<void(QLabel&)>;
        QTest::addColumn<QString>("text");
        QTest::addColumn<QSize>("size");
        // The function takes a QLabel, so one setting can be applied to the TokenLabel and to the
        // plain QLabel it is compared with.
        QTest::addColumn<Setting>("setUp");
        const QString longText = u"Bu ay tahsil edilmeyen aidatlar, gecikme bedelleri ve ortak "
                                 u"alan giderlerinin dağıtımı"_s;
        const struct {
            const char* name;
            Qt::Alignment alignment;
        } alignments[] = {{"left", Qt::AlignLeft | Qt::AlignVCenter},
                          {"right, top", Qt::AlignRight | Qt::AlignTop},
                          {"centre, bottom", Qt::AlignHCenter | Qt::AlignBottom},
                          {"centre", Qt::AlignCenter},
                          {"left, top", Qt::AlignLeft | Qt::AlignTop}};
        // The three sizes give the long text room, force it into many lines when wrapped, or leave
        // no height for a second line, so that the drawing is cut.
        const struct {
            const char* name;
            QSize size;
        } sizes[] = {
            {"roomy", QSize(420, 90)}, {"narrow", QSize(130, 150)}, {"too low", QSize(300, 14)}};
        // Five alignments, three sizes and wrapping on or off make 30 rows, each with its
        // alignment and wrap flag copied into the function it stores.
        for (const auto& [alignmentName, alignment] : alignments) {
            for (const auto& [sizeName, size] : sizes) {
                for (const bool wrap : {true, false}) {
                    QTest::addRow("%s, %s, %s", alignmentName, sizeName,
                                  wrap ? "wrapped" : "one line")
                        << longText << size << Setting([alignment, wrap](QLabel& label) {
                               label.setAlignment(alignment);
                               label.setWordWrap(wrap);
                           });
                }
            }
        }
        // Aligned to the right and bottom, the text has its indent of 9 pixels at those two edges,
        // on top of the uneven contents margins.
        QTest::newRow("margins, margin and indent")
            << u"Ödeme bildirimi bekliyor"_s << QSize(300, 60) << Setting([](QLabel& label) {
                   label.setContentsMargins(14, 4, 22, 6);
                   label.setMargin(3);
                   label.setIndent(9);
                   label.setAlignment(Qt::AlignRight | Qt::AlignBottom);
               });
        QTest::newRow("frame") << u"Kayıt Merkezi"_s << QSize(200, 40)
                               << Setting([](QLabel& label) { label.setFrameShape(QFrame::Box); });
        QTest::newRow("line breaks and emoji")
            << u"🏢 Gül Sitesi\nA Blok · No 5"_s << QSize(240, 80)
            << Setting([](QLabel& label) { label.setWordWrap(true); });
        QTest::newRow("bold, spaced")
            << u"GÜVENLİK HİZMETLERİ"_s << QSize(260, 40) << Setting([](QLabel& label) {
                   QFont font = fontWithPixelSize(label.font(), 17, QFont::Black);
                   font.setLetterSpacing(QFont::AbsoluteSpacing, 1.5);
                   label.setFont(font);
               });
        // The label is 17 pixels high and its text centred vertically, so a fraction of a pixel
        // rounded the other way could move the letters by a whole row.
        for (const qreal pixelSize : {10.5, 11.0, 12.5, 13.5}) {
            QTest::addRow("%g px, centred", pixelSize)
                << u"Özel Markalı Müşteri"_s << QSize(150, 17)
                << Setting([pixelSize](QLabel& label) {
                       label.setFont(fontWithPixelSize(label.font(), pixelSize));
                   });
        }
        // The colour comes from the sheet here and not from the palette the twin copies, so the
        // sheet has to reach both labels through the setting.
        QTest::newRow("style sheet colour")
            << u"SaaS Bulut"_s << QSize(200, 30)
            << Setting([](QLabel& label) { label.setStyleSheet(u"color: #1565c0;"_s); });
        QTest::newRow("focusable") << longText << QSize(300, 80) << Setting([](QLabel& label) {
            label.setWordWrap(true);
            label.setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
            label.setFocusPolicy(Qt::TabFocus);
        });
        // A disabled label is drawn with the disabled group of its palette, so the text must not
        // keep the colour it has when enabled.
        QTest::newRow("disabled") << longText << QSize(300, 80) << Setting([](QLabel& label) {
            label.setWordWrap(true);
            label.setEnabled(false);
        });
    }

    // Sets up the TokenLabel first, then builds a plain QLabel with the same font and colours,
    // applies the same setting to it and compares what the two draw at the same size.
    void plainLabel_drawsWhatQLabelDraws()
    {
        using Setting = std::function<void(QLabel&)>;
        QFETCH(QString, text);
        QFETCH(QSize, size);
        QFETCH(Setting, setUp);
        TokenLabel label(text, TokenLabel::Role::Primary, 14);
        setUp(label);
        label.resize(size);
        QLabel twin;
        twin.setTextFormat(Qt::PlainText);
        twin.setText(text);
        // The font, palette and foreground role are copied so that the two can differ in how the
        // text is drawn, but not in the theme's font or colours. They come before the setting,
        // since some settings build on the font the label already has.
        twin.setFont(label.font());
        twin.setPalette(label.palette());
        twin.setForegroundRole(label.foregroundRole());
        setUp(twin);
        twin.setFont(label.font()); // after a setting that changed the label's font
        twin.resize(size);
        const QImage drawn = label.grab().toImage();
        const QImage expected = twin.grab().toImage();
        // Grabbed images follow the screen's pixel ratio, so their sizes are compared before the
        // pixels; a difference in size then fails under its own name.
        QCOMPARE(drawn.size(), expected.size());
        QVERIFY2(drawn == expected, qPrintable(u"%1 channel levels apart"_s.arg(
                                        testing::largestChannelDifference(drawn, expected))));
    }
};

// The class carries Q_OBJECT and is defined in a source file, so the moc output has to be included
// after it for its slots to be found.
VELMORA_TEST(TestTextMeasures)
#include "tst_text_measures.moc"
