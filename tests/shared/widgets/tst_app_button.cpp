#include "filled_reading.h"
#include "image_difference.h"
#include "painted_text.h"
#include "shared/theme/hues.h"
#include "shared/theme/readable_ink.h"
#include "shared/theme/velmora_tokens.h"
#include "shared/widgets/app_button.h"
#include "shared/widgets/brand_colors.h"
#include "shared/widgets/custom_button.h"
#include "test_registry.h"
#include "themed_application.h"

#include <cmath>
#include <memory>
#include <QAbstractEventDispatcher>
#include <QAccessible>
#include <QEnterEvent>
#include <QHBoxLayout>
#include <QPixmapCache>
#include <QtTest>
#include <QVBoxLayout>

using namespace velmora;
using namespace Qt::StringLiterals;

namespace {
// Counts the paint events a widget receives.
struct PaintCounter : QObject {
    int paints = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

// How many timers `object` and everything it holds keep running.
qsizetype runningTimers(QObject* object)
{
    auto* dispatcher = QAbstractEventDispatcher::instance();
    qsizetype timers = dispatcher->registeredTimers(object).size();
    for (QObject* part : object->findChildren<QObject*>())
        timers += dispatcher->registeredTimers(part).size();
    return timers;
}

void hover(QWidget* widget)
{
    const QPointF inside(4, 4);
    QEnterEvent enter(inside, inside, widget->mapToGlobal(inside));
    QCoreApplication::sendEvent(widget, &enter);
}
// A button 160 wide labelled "Tahsilat" (or with an icon alone), with an action if enabled.
std::unique_ptr<ActionButton> sampleButton(ActionButton::Look look, bool enabled, bool iconOnly)
{
    auto button = std::make_unique<ActionButton>(iconOnly ? QString() : u"Tahsilat"_s);
    if (enabled)
        button->setOnPressed([] {});
    if (iconOnly)
        button->setIconName(u"add_card"_s);
    button->setLook(look);
    button->resize(160, button->sizeHint().height());
    return button;
}
} // namespace

class TestAppButton : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { testing::applyThemeForTest(); }

    void states_data()
    {
        QTest::addColumn<bool>("withAction");
        QTest::addColumn<bool>("loading");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<int>("cursor");
        QTest::addColumn<qreal>("hoverScale");
        QTest::addColumn<int>("runs");
        QTest::newRow("with an action")
            << true << false << true << int(Qt::PointingHandCursor) << 1.015 << 1;
        QTest::newRow("loading keeps the click cursor and ignores presses")
            << true << true << false << int(Qt::PointingHandCursor) << 1.015 << 0;
        QTest::newRow("without an action")
            << false << false << false << int(Qt::ArrowCursor) << 1.0 << 0;
        QTest::newRow("without an action while loading")
            << false << true << false << int(Qt::ArrowCursor) << 1.0 << 0;
    }

    void states()
    {
        QFETCH(bool, withAction);
        QFETCH(bool, loading);
        QFETCH(bool, enabled);
        QFETCH(int, cursor);
        QFETCH(qreal, hoverScale);
        QFETCH(int, runs);
        int pressed = 0;
        AppButton button(u"Kaydet"_s,
                         withAction ? AppButton::Action([&] { ++pressed; }) : AppButton::Action(),
                         std::nullopt, loading);
        button.show();
        QCOMPARE(button.isEnabled(), enabled);
        QCOMPARE(button.isLoading(), loading);
        QCOMPARE(int(button.cursor().shape()), cursor);
        QTest::mouseClick(&button, Qt::LeftButton);
        QCOMPARE(pressed, runs);
        hover(&button);
        QTRY_COMPARE(button.hoverScale(), hoverScale);
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(&button, &leave);
        QTRY_COMPARE(button.hoverScale(), 1.0);
    }

    void looks_fillOnlyTheFilledButton_andDrawTheOthersInTheAccent_data()
    {
        QTest::addColumn<int>("look");
        QTest::addColumn<bool>("filled");
        QTest::newRow("filled") << int(ActionButton::Look::Filled) << true;
        QTest::newRow("outlined") << int(ActionButton::Look::Outlined) << false;
        QTest::newRow("text") << int(ActionButton::Look::Text) << false;
    }
    void looks_fillOnlyTheFilledButton_andDrawTheOthersInTheAccent()
    {
        QFETCH(int, look);
        QFETCH(bool, filled);
        QWidget surface;
        surface.setAutoFillBackground(true);
        QPalette palette = surface.palette();
        palette.setColor(QPalette::Window, Qt::white);
        surface.setPalette(palette);
        auto* button = new ActionButton(
            u"Önizle"_s, [] {}, &surface);
        button->setLook(ActionButton::Look(look));
        button->resize(button->sizeHint());
        surface.resize(button->size() + QSize(20, 20));
        button->move(10, 10);
        const QImage picture = surface.grab().toImage();
        const QColor accent = velmoraTokens(button).accent;
        // A point inside the button, left of its label: the fill, or the surface below.
        const QPoint inside(button->x() + 6, button->y() + button->height() / 2);
        const QColor body = picture.pixelColor(inside * picture.devicePixelRatio());
        if (filled)
            QCOMPARE(body.name(), accent.name());
        else
            QCOMPARE(body.name(), QColor(Qt::white).name());
        // Some pixel of the label (or outline) is drawn in the accent's hue on the unfilled looks
        // (the label in its shade that reads on what lies behind).
        bool accentInk = false;
        for (int y = 0; y < picture.height() && !accentInk; ++y) {
            for (int x = 0; x < picture.width() && !accentInk; ++x) {
                const QColor pixel = picture.pixelColor(x, y);
                const int gap = std::abs(pixel.hslHue() - accent.hslHue());
                accentInk = pixel.hslSaturation() > 180 && std::min(gap, 360 - gap) <= 4;
            }
        }
        QVERIFY(accentInk);
    }

    // A button at rest draws its body from a picture shared by the buttons of its size and look:
    // the same picture as the body painted directly, and never the body of a button of that size
    // in another state or look.
    void fillColor_keepsTheLabelReadable_andWhiteWhereWhiteReads_data()
    {
        QTest::addColumn<QColor>("fill");
        QTest::addColumn<bool>("keepsWhite");
        QTest::newRow("dark orange") << QColor::fromRgba(0xFFC2410C) << true;
        QTest::newRow("dark green") << QColor::fromRgba(0xFF1B873F) << true;
        QTest::newRow("light red") << QColor::fromRgba(0xFFEF4444) << false;
        QTest::newRow("amber") << QColor::fromRgba(0xFFF59E0B) << false;
        QTest::newRow("pale yellow") << QColor::fromRgba(0xFFFFF3B0) << false;
    }
    void fillColor_keepsTheLabelReadable_andWhiteWhereWhiteReads()
    {
        QFETCH(QColor, fill);
        QFETCH(bool, keepsWhite);
        ActionButton button(u"Tahsilat"_s, [] {});
        const QColor onPrimary = brandTheme(&button).onPrimary;
        QCOMPARE(button.filledInk(), onPrimary);
        button.setFillColor(fill);
        QVERIFY2(contrastRatio(button.filledInk(), fill) >= kReadableContrast,
                 qPrintable(button.filledInk().name()));
        QCOMPARE(button.filledInk() == onPrimary, keepsWhite);
    }

    // A decision beside a filled one ("Ödemeyi Reddet", "Reddet"): compact, on a pale fill of
    // its own, its label and icon in one shade of the red that reads on that fill, in both
    // themes; the outline where one is asked for; read from the window's pixels.
    void tintedButton_writesItsHueReadablyOnItsPaleFill_data()
    {
        QTest::addColumn<ThemeMode>("mode");
        QTest::addColumn<QColor>("fill");
        QTest::addColumn<QColor>("outline");
        const QColor lightRed = QColor::fromRgba(hues::kRed100);
        const QColor white = QColor::fromRgba(hues::kWhite);
        const QColor softRed = QColor::fromRgba(hues::kRed300);
        for (const auto& [theme, mode] :
             {std::pair{"light", ThemeMode::Light}, std::pair{"dark", ThemeMode::Dark}}) {
            QTest::addRow("red on light red, %s", theme) << mode << lightRed << QColor();
            QTest::addRow("red on white in a soft red outline, %s", theme)
                << mode << white << softRed;
        }
    }
    void tintedButton_writesItsHueReadablyOnItsPaleFill()
    {
        QFETCH(ThemeMode, mode);
        QFETCH(QColor, fill);
        QFETCH(QColor, outline);
        testing::applyThemeForTest(mode);
        const QColor red = QColor::fromRgba(hues::kRed600);
        QWidget window;
        auto* column = new QVBoxLayout(&window);
        auto* button = new ActionButton(u"Ödemeyi Reddet"_s, [] {});
        button->setIconName(u"block"_s);
        button->setLook(ActionButton::Look::Tinted);
        button->setCompact(true);
        button->setFillColor(fill);
        button->setTone(red);
        button->setOutlineColor(outline);
        column->addWidget(button, 0, Qt::AlignLeft);
        column->addStretch();
        window.resize(420, 160);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        if (QWidget* focused = QApplication::focusWidget())
            focused->clearFocus();

        const testing::FilledReading read = testing::readPaintedControl(button);
        QVERIFY(read.label && read.icon);
        QVERIFY2(testing::sameColour(read.label->ground, fill, 3),
                 qPrintable(read.label->ground.name()));
        QVERIFY(testing::keepsHueAndReads(read.label->ink, red, read.label->ground));
        QVERIFY2(testing::sameColour(read.label->ink, read.icon->ink),
                 qPrintable(read.label->ink.name() + u" beside "_s + read.icon->ink.name()));

        // Down its left padding, past the rounded corner: the body is as high as the compact button
        // (38, less a pixel each side), with no shadow under it, and outlined only where asked.
        const QImage shot = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QColor behind = shot.pixelColor(button->geometry().topLeft() + QPoint(8, -3));
        const int x = button->x() + 14;
        int top = -1;
        int bottom = -1;
        for (int y = button->y() - 2; y < button->geometry().bottom() + 4; ++y) {
            if (!testing::sameColour(shot.pixelColor(x, y), behind, 2)) {
                top = top < 0 ? y : top;
                bottom = y;
            }
        }
        QVERIFY2(bottom - top + 1 >= 35 && bottom - top + 1 <= 38,
                 qPrintable(u"%1 pixels high"_s.arg(bottom - top + 1)));
        const QColor edge = shot.pixelColor(x, top);
        QVERIFY2(testing::sameColour(edge, outline.isValid() ? outline : fill, 8),
                 qPrintable(edge.name()));
        testing::applyThemeForTest();
    }

    // Disabled, a tinted button keeps its colours but fades into what lies behind it.
    void tintedButton_disabled_fades()
    {
        QWidget window;
        auto* column = new QVBoxLayout(&window);
        auto* button = new ActionButton(u"Reddet"_s);
        button->setLook(ActionButton::Look::Tinted);
        button->setCompact(true);
        button->setFillColor(QColor::fromRgba(hues::kRed100));
        button->setTone(QColor::fromRgba(hues::kRed600));
        QVERIFY(!button->isEnabled());
        column->addWidget(button, 0, Qt::AlignLeft);
        column->addStretch();
        window.resize(300, 120);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QImage shot = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QPoint inside = button->geometry().topLeft() + QPoint(8, button->height() / 2);
        const QColor behind = shot.pixelColor(button->geometry().topLeft() + QPoint(8, -3));
        const QColor faded = blend(behind, withOpacity(QColor::fromRgba(hues::kRed100), 0.45));
        QVERIFY2(testing::sameColour(shot.pixelColor(inside), faded, 3),
                 qPrintable(shot.pixelColor(inside).name() + u" is not "_s + faded.name()));
    }

    void restingBody_isTheBodyPaintedDirectly_data()
    {
        QTest::addColumn<int>("look");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("iconOnly");
        QTest::newRow("filled") << int(ActionButton::Look::Filled) << true << false;
        QTest::newRow("filled, disabled") << int(ActionButton::Look::Filled) << false << false;
        QTest::newRow("outlined") << int(ActionButton::Look::Outlined) << true << false;
        QTest::newRow("outlined, disabled") << int(ActionButton::Look::Outlined) << false << false;
        QTest::newRow("icon only") << int(ActionButton::Look::Filled) << true << true;
    }
    void restingBody_isTheBodyPaintedDirectly()
    {
        QFETCH(int, look);
        QFETCH(bool, enabled);
        QFETCH(bool, iconOnly);
        // Buttons of this size in every state and look first: their pictures are in the cache.
        for (const auto look : {ActionButton::Look::Filled, ActionButton::Look::Outlined}) {
            for (const bool enabled : {true, false})
                sampleButton(look, enabled, iconOnly)->grab();
        }
        const auto button = sampleButton(ActionButton::Look(look), enabled, iconOnly);
        const QImage resting = button->grab().toImage();
        // A cache that can keep nothing: the body is painted directly.
        const int limit = QPixmapCache::cacheLimit();
        QPixmapCache::setCacheLimit(0);
        const QImage painted = button->grab().toImage();
        QPixmapCache::setCacheLimit(limit);
        // Translucent parts put down as one picture round a level or two apart.
        const int largest = testing::largestChannelDifference(resting, painted);
        QVERIFY2(largest <= 2, qPrintable(u"a channel differs by %1"_s.arg(largest)));
    }

    void loadingFlagOff_enablesTheButtonAgain()
    {
        int pressed = 0;
        AppButton button(
            u"Gönder"_s, [&] { ++pressed; }, std::nullopt, true);
        button.show();
        button.setLoading(false);
        QTest::mouseClick(&button, Qt::LeftButton);
        QCOMPARE(pressed, 1);
    }

    void icon_isTheForwardArrowUnlessGiven()
    {
        QCOMPARE(AppButton(u"İleri"_s).iconName(), u"arrow_forward"_s);
        QCOMPARE(AppButton(u"Onayla"_s, {}, u"check"_s).iconName(), u"check"_s);
        QCOMPARE(CustomButton(u"Giriş yap"_s).iconName(), u"arrow_forward"_s);
    }

    void customButton_stretchesOverTheWidth()
    {
        CustomButton button(u"Giriş yap"_s, [] {});
        QVERIFY(button.expands());
        QCOMPARE(button.sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
        QVERIFY(!AppButton(u"Kaydet"_s).expands());
    }

    void sizes_followTheActionButtonStyle()
    {
        AppButton button(u"Kaydet"_s, [] {});
        QVERIFY(button.sizeHint().height() >= 48);
        ActionButton icon({}, [] {});
        icon.setIconName(u"close"_s);
        QVERIFY(icon.sizeHint().width() >= 42 && icon.sizeHint().width() <= 46);
    }

    // At the width it asks for, a button draws its whole label: idle or loading (the spinner is
    // wider than the icon), growing on hover or not, with or without an icon.
    void label_isWholeAtTheHintedWidth_data()
    {
        QTest::addColumn<QString>("label");
        for (const QString& label : {u"Yükleniyor"_s, u"Kaydediliyor"_s, u"Kaydet"_s, u"Vazgeç"_s,
                                     u"Davet gönder"_s, u"Giriş Yap"_s, u"Kodu tekrar gönder"_s,
                                     u"Şifremi Kaydet ve Hesabı Etkinleştir"_s, u"a"_s})
            QTest::newRow(qPrintable(label)) << label;
    }

    void label_isWholeAtTheHintedWidth()
    {
        QFETCH(QString, label);
        for (const bool loading : {false, true}) {
            AppButton grows(
                label, [] {}, std::nullopt, loading);
            ActionButton plain(label, [] {});
            ActionButton withIcon(label, [] {});
            withIcon.setIconName(u"check"_s);
            plain.setLoading(loading);
            withIcon.setLoading(loading);
            for (ActionButton* button : {static_cast<ActionButton*>(&grows), &plain, &withIcon}) {
                button->resize(button->sizeHint());
                QCOMPARE(button->shownText(), label);
            }
        }
    }

    // A button that starts loading inside a laid-out row asks for the spinner's room.
    void loadingAfterLayout_keepsTheWholeLabel()
    {
        QWidget row;
        auto* layout = new QHBoxLayout(&row);
        auto* button = new ActionButton(u"Kaydediliyor"_s, [] {});
        layout->addWidget(button);
        layout->addStretch(1);
        row.show();
        QVERIFY(QTest::qWaitForWindowExposed(&row));
        QCOMPARE(button->shownText(), u"Kaydediliyor"_s);
        button->setLoading(true);
        QTRY_COMPARE(button->shownText(), u"Kaydediliyor"_s);
        button->setLoading(false);
        QTRY_COMPARE(button->shownText(), u"Kaydediliyor"_s);
    }

    // Once the pointer has gone, the growth settles and an idle button paints nothing more.
    void afterAHover_theAnimationStops_andNothingIsPainted()
    {
        QWidget window;
        window.resize(400, 160);
        auto* layout = new QHBoxLayout(&window);
        auto* button = new AppButton(u"Kaydet"_s, [] {});
        layout->addWidget(button);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        PaintCounter counter;
        button->installEventFilter(&counter);
        const QPoint outside(window.width() - 4, window.height() - 4);
        QTest::mouseMove(&window, outside);
        QTest::mouseMove(button, button->rect().center());
        QTRY_VERIFY(button->isHovered());
        QTRY_COMPARE(button->hoverScale(), ActionButton::kHoverScale);
        QTRY_VERIFY(!button->isAnimating());
        QTest::mouseMove(&window, outside);
        QTRY_VERIFY(!button->isHovered());
        QTRY_COMPARE(button->hoverScale(), 1.0);
        QTRY_VERIFY(!button->isAnimating());
        QVERIFY(counter.paints > 0);
        // Nothing is left that would paint it again: neither animation of its own runs (above),
        // and neither it nor anything it holds keeps a timer.
        QCOMPARE(runningTimers(button), 0);
    }

    // A loading button spins only while it is on screen; hidden, it keeps no timer running.
    void aHiddenLoadingButton_runsNoSpinner()
    {
        QWidget window;
        auto* layout = new QHBoxLayout(&window);
        auto* button = new AppButton(
            u"Kaydediliyor"_s, [] {}, std::nullopt, true);
        layout->addWidget(button);
        QVERIFY(!button->isAnimating()); // not shown yet
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(button->isAnimating());
        window.hide();
        QVERIFY(!button->isAnimating());
        window.show();
        QVERIFY(button->isAnimating());
        button->setLoading(false);
        QVERIFY(!button->isAnimating());
    }

    // Hidden under the pointer (its dialog closed), a button hears no leave; shown again it is
    // at rest.
    void hiddenWhileHovered_comesBackAtRest()
    {
        QWidget window;
        window.resize(400, 160);
        auto* layout = new QHBoxLayout(&window);
        auto* button = new AppButton(u"Kaydet"_s, [] {});
        layout->addWidget(button);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        hover(button);
        QTRY_COMPARE(button->hoverScale(), ActionButton::kHoverScale);
        button->hide();
        QVERIFY(!button->isAnimating());
        button->show();
        QVERIFY(!button->isHovered());
        QCOMPARE(button->hoverScale(), 1.0);
        QVERIFY(!button->isAnimating());
    }

    void accessibility_isAButtonNamedByItsLabel()
    {
        AppButton button(u"Kaydet"_s, [] {});
        button.show();
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&button);
        QVERIFY(accessible);
        QCOMPARE(accessible->role(), QAccessible::Button);
        QCOMPARE(accessible->text(QAccessible::Name), u"Kaydet"_s);
    }
};

VELMORA_TEST(TestAppButton)
#include "tst_app_button.moc"
