#include "shared/theme/readable_ink.h"
#include "shared/theme/theme_mode_controller.h"
#include "shared/theme/velmora_tokens.h"
#include "shared/widgets/app_modal.h"
#include "shared/widgets/app_modal_section.h"
#include "shared/widgets/app_text_field.h"
#include "shared/widgets/frame_divider.h"
#include "shared/widgets/text_button.h"
#include "shared/widgets/token_label.h"
#include "test_registry.h"
#include "themed_application.h"

#include <QHash>
#include <QLineEdit>
#include <QPainter>
#include <QtTest>
#include <QVBoxLayout>

using namespace velmora;
using namespace Qt::StringLiterals;

namespace {

// A page as loud as the ones dialogs open over: bands of the accent red, black, mid grey and
// white, as debt figures, metric cards and tables leave them.
class ContrastLoudPage final : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        const QList<QColor> bands{velmoraTokens(this).accent, Qt::black, QColor(0x80, 0x80, 0x80),
                                  Qt::white};
        const int band = 37;
        for (int x = 0, i = 0; x < width(); x += band, ++i)
            painter.fillRect(x, 0, band, height(), bands.at(i % bands.size()));
    }
};

struct ContrastMeasure {
    QColor background;
    QColor text;
    qreal ratio = 0;
};

// In a rendered text's box: the colour most of its pixels have is what lies behind the text,
// and the pixel that differs most from it is the text's own colour (a glyph's core).
ContrastMeasure measureContrast(const QImage& picture, const QRect& box)
{
    QHash<QRgb, int> counts;
    for (int y = box.top(); y <= box.bottom(); ++y) {
        for (int x = box.left(); x <= box.right(); ++x)
            ++counts[picture.pixel(x, y) | 0xFF000000];
    }
    QRgb common = 0;
    int most = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > most) {
            most = it.value();
            common = it.key();
        }
    }
    ContrastMeasure measure{QColor::fromRgb(common), QColor::fromRgb(common), 1};
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        const qreal ratio = contrastRatio(measure.background, QColor::fromRgb(it.key()));
        if (ratio > measure.ratio) {
            measure.ratio = ratio;
            measure.text = QColor::fromRgb(it.key());
        }
    }
    return measure;
}

} // namespace

// Texts in a dialog are read against what is really behind them: the dialog over the dimmed
// window, whatever the page under it shows; its dividers are seen on it. Measured on the rendered
// window, in both themes.
class TestDialogContrast : public QObject {
    Q_OBJECT

private slots:
    void cleanupTestCase() { testing::applyThemeForTest(ThemeMode::Light); }

    void dialogTexts_standOutFromTheDialogOverTheBarrier_data()
    {
        QTest::addColumn<int>("mode");
        QTest::newRow("light") << int(ThemeMode::Light);
        QTest::newRow("dark") << int(ThemeMode::Dark);
    }
    void dialogTexts_standOutFromTheDialogOverTheBarrier()
    {
        QFETCH(int, mode);
        testing::applyThemeForTest(ThemeMode(mode));
        QWidget window;
        window.resize(900, 700);
        auto* column = new QVBoxLayout(&window);
        column->setContentsMargins(0, 0, 0, 0);
        column->addWidget(new ContrastLoudPage(&window));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        auto* body = new QWidget;
        auto* rows = new QVBoxLayout(body);
        QList<QWidget*> texts;
        const auto add = [&](QWidget* text, QBoxLayout* into) {
            text->setObjectName(u"text%1"_s.arg(texts.size()));
            into->addWidget(text, 0, Qt::AlignLeft);
            texts.append(text);
        };
        add(new TokenLabel(u"Açıklama satırı"_s, TokenLabel::Role::Muted, 13), rows);
        add(new TokenLabel(u"Ara başlık"_s, TokenLabel::Role::Secondary, 14), rows);
        add(new TextButton(u"Düzenle"_s, TextButton::Tone::Accent), rows);
        add(new TextButton(u"Kaldır"_s, TextButton::Tone::Danger), rows);
        auto* inSection = new QWidget;
        auto* sectionRows = new QVBoxLayout(inSection);
        auto* section =
            new AppModalSection(u"tune"_s, u"Bölüm"_s, u"Bölümün açıklaması"_s, inSection);
        rows->addWidget(section);
        add(new TokenLabel(u"Bölümdeki açıklama"_s, TokenLabel::Role::Muted, 13), sectionRows);
        auto* field = new AppTextField({.label = u"Kayıt adı"_s});
        rows->addWidget(field);
        auto* plainInput = new QLineEdit;
        rows->addWidget(plainInput);
        auto* cancel = new TextButton(u"Vazgeç"_s);
        auto* close = new TextButton(u"Kapat"_s, TextButton::Tone::Muted);
        texts << cancel << close;
        AppModal::show<int>(&window, {.icon = u"info"_s,
                                      .title = u"Ayrıntılar"_s,
                                      .subtitle = u"Dönem özeti"_s,
                                      .body = body,
                                      .actions = {cancel, close}});
        QTRY_VERIFY(close->isVisible());
        QTRY_VERIFY(close->width() > 0);
        // The barrier takes its picture of the window on the next turn of the loop.
        QCoreApplication::processEvents();

        const QImage picture = window.grab().toImage();
        const qreal ratio = window.devicePixelRatioF();
        for (QWidget* text : std::as_const(texts)) {
            const QRect box(text->mapTo(&window, QPoint(0, 0)) * ratio, text->size() * ratio);
            const ContrastMeasure measure = measureContrast(picture, box);
            QVERIFY2(measure.ratio >= 4.5,
                     qPrintable(u"%1 \"%2\": %3 on %4 is %5:1"_s
                                    .arg(text->objectName(), text->property("text").toString(),
                                         measure.text.name(), measure.background.name())
                                    .arg(measure.ratio, 0, 'f', 2)));
        }

        // A field's boundary is a control's edge: 3:1 against the dialog, so that an empty field
        // can be found at all. Its left edge is measured at half height against the dialog just
        // beside it.
        QWidget* box = field->findChild<QWidget*>(u"appTextFieldBox"_s);
        QVERIFY(box);
        const auto edgeContrast = [&](QWidget* input) {
            const QPoint edge = input->mapTo(&window, QPoint(0, input->height() / 2)) * ratio;
            const QColor beside = picture.pixelColor(edge.x() - qRound(6 * ratio), edge.y());
            qreal best = 0;
            for (int x = edge.x(); x <= edge.x() + qRound(2 * ratio); ++x)
                best = qMax(best, contrastRatio(beside, picture.pixelColor(x, edge.y())));
            return best;
        };
        const qreal outline = edgeContrast(box);
        QVERIFY2(outline >= 3.0, qPrintable(u"field outline %1:1"_s.arg(outline, 0, 'f', 2)));
        // Plain inputs take their outline from the style sheet, by the same rule.
        const qreal plainOutline = edgeContrast(plainInput);
        QVERIFY2(plainOutline >= 3.0,
                 qPrintable(u"plain input outline %1:1"_s.arg(plainOutline, 0, 'f', 2)));

        // The dividers under the header and above the actions part the dialog at 3:1: the line's
        // middle against the dialog just above it.
        const QList<FrameDivider*> dividers = window.findChildren<FrameDivider*>();
        QCOMPARE(dividers.size(), 2);
        for (FrameDivider* divider : dividers) {
            QVERIFY(divider->isVisible());
            const QPoint middle =
                divider->mapTo(&window, QPoint(divider->width() / 2, divider->contentsRect().top()))
                * ratio;
            const QColor line = picture.pixelColor(middle);
            const QColor dialog = picture.pixelColor(middle - QPoint(0, qRound(4 * ratio)));
            const qreal seen = contrastRatio(line, dialog);
            QVERIFY2(seen >= 3.0,
                     qPrintable(u"divider %1 on %2: %3:1"_s.arg(line.name(), dialog.name())
                                    .arg(seen, 0, 'f', 2)));
        }
    }
};

VELMORA_TEST(TestDialogContrast)
#include "tst_dialog_contrast.moc"
