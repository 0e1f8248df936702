#include "app/app_services.h"
#include "app/velmora_app.h"
#include "await.h"
#include "core/state/tenant_id_state.h"
#include "demo_service_fixture.h"
#include "drawn_texts.h"
#include "features/auth/domain/auth_controller.h"
#include "features/resident/workspace/domain/resident_destinations.h"
#include "features/super_admin/workspace/domain/super_admin_destinations.h"
#include "features/tenant/workspace/domain/tenant_destinations.h"
#include "features/workspace/presentation/destination_workspace.h"
#include "page_views.h"
#include "shared/kit/tenant_page_frame.h"
#include "shared/theme/app_fonts.h"
#include "shared/theme/readable_ink.h"
#include "shared/theme/theme_mode_controller.h"
#include "shared/widgets/app_modal.h"
#include "shared/widgets/outlined_button.h"
#include "shared/widgets/pending_layouts.h"
#include "shared/widgets/sideways_scroll_row.h"
#include "shared/workspace/lazy_indexed_stack.h"
#include "signed_in_client.h"
#include "test_registry.h"
#include "test_services.h"

#include <algorithm>
#include <QAbstractButton>
#include <QDate>
#include <QHash>
#include <QImage>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QtTest>

using namespace velmora;
using namespace velmora::testing;
using namespace Qt::StringLiterals;

namespace {

constexpr int kSweepLoadTimeoutMs = 20000;
constexpr qreal kNonTextContrast = 3.0;
constexpr int kWideWidth = 1600;
constexpr int kNarrowWidth = 700;
// A text painted fainter than this is a cross-fade's vanishing half.
constexpr qreal kFadedOut = 0.1;
// Less than this past its box is a glyph's overhang, not a cut letter.
constexpr qreal kCutTolerance = 1.0;

bool isDark(const SignedInClient& client)
{
    return client.root->palette().color(QPalette::Window).lightness() < 128;
}

// The page at `index` is built and has finished loading.
bool sweepPageSettled(DestinationWorkspace* workspace, int index)
{
    LazyIndexedStack* stack = workspace->pageStack();
    QWidget* page = stack ? stack->page(index) : nullptr;
    if (!page)
        return false;
    const QList<TenantPageFrame*> frames = page->findChildren<TenantPageFrame*>();
    return std::none_of(frames.cbegin(), frames.cend(), [](const TenantPageFrame* frame) {
        return frame->isVisible() && frame->isLoadingLineShown();
    });
}

bool hasLetters(const QString& text)
{
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c.isLetterOrNumber(); });
}

// The widget and the text, for a finding: the widget's name (or its class), the text as drawn or,
// for a glyph run, the widget's accessible name.
QString describe(const DrawnText& drawn)
{
    const QWidget* widget = drawn.widget;
    QString name = widget->objectName();
    for (const QWidget* above = widget; name.isEmpty() && above; above = above->parentWidget())
        name = above->objectName();
    QString text = (drawn.text.isEmpty() ? widget->accessibleName() : drawn.text).simplified();
    if (text.size() > 40)
        text = text.left(40) + u'…';
    return u"%1 (%2) \"%3\""_s.arg(name, QString::fromLatin1(widget->metaObject()->className()),
                                   text);
}

// The texts of `page` among what was drawn of the window: those a shown widget of the page drew
// where the window shows them; with `icons`, the glyphs of the icon font too.
QList<DrawnText> textsOfPage(const QList<DrawnText>& drawn, const QWidget* page, bool icons = false)
{
    QList<DrawnText> found;
    for (const DrawnText& text : drawn) {
        const QWidget* widget = text.widget;
        if (!widget || !widget->isVisible() || (widget != page && !page->isAncestorOf(widget))
            || (text.isIcon() && !icons) || !text.shown.intersects(text.box.toAlignedRect()))
            continue;
        found << text;
    }
    return found;
}

// Every text of `page` that reads below 4.5:1 on what is painted round it, and every icon below
// 3:1: a label, a chip, a button's label and icon, a tile's caption and picture, a table's cell,
// whatever painted it, read from the window's pixels alone (the ground round the glyphs, the
// glyph's pixel that stands out most from it). Texts of a disabled control are not read (they are
// not meant to be). And every shown outlined button whose outline reads below 3:1 against the
// pixels outside it.
QStringList unreadable(QWidget* root, QWidget* page, const QString& theme)
{
    const QImage shot = root->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QStringList found;
    const QList<DrawnText> texts = textsOfPage(recordDrawnTexts(root), page, true);
    for (const DrawnText& text : texts) {
        // A text fading out of a cross-fade (a pill changing its look) is not read.
        if (!text.widget->isEnabled() || text.ink.alphaF() < kFadedOut
            || (!text.isIcon() && !text.text.isEmpty() && !hasLetters(text.text)))
            continue;
        const std::optional<TextContrast> read = measureDrawnText(shot, text);
        const qreal least = text.isIcon() ? kNonTextContrast : kReadableContrast;
        if (!read || read->ratio >= least)
            continue;
        found << theme + u' ' + (text.isIcon() ? u"icon "_s : QString()) + describe(text) + u' '
                     + QString::number(read->ratio, 'f', 2) + u" ("_s + read->ink.name() + u" on "_s
                     + read->ground.name() + u", painted in "_s + text.ink.name() + u')';
    }
    const QList<OutlinedButton*> buttons = page->findChildren<OutlinedButton*>();
    for (const OutlinedButton* button : buttons) {
        // Half-way down the left edge: the outline's pixel and the one just outside it, read
        // where that row is in view (a scrolling area's edge may cut a button through its middle,
        // and the window's pixels there are another widget's).
        const QPoint middle(0, button->height() / 2);
        const QRect visible = button->visibleRegion().boundingRect();
        if (!button->isVisible() || !button->isEnabled() || button->hasFocus()
            || visible.width() < button->width() || !visible.contains(middle))
            continue;
        const QPoint edge = button->mapTo(root, middle);
        if (edge.x() < 2)
            continue;
        const qreal ratio =
            contrastRatio(QColor(shot.pixel(edge)), QColor(shot.pixel(edge - QPoint(2, 0))));
        if (ratio < kNonTextContrast)
            found << u"%1 outline of \"%2\" %3"_s.arg(theme, button->text()).arg(ratio, 0, 'f', 2);
    }
    return found;
}

// The texts of `page`'s shown widgets among what was drawn of the window, those that lie outside
// what the window shows of their widget too: a line of a wrapped label below its height.
QList<DrawnText> textsOfShownWidgets(const QList<DrawnText>& drawn, const QWidget* page)
{
    QList<DrawnText> found;
    for (const DrawnText& text : drawn) {
        const QWidget* widget = text.widget;
        if (!widget || !widget->isVisible() || (widget != page && !page->isAncestorOf(widget))
            || text.isIcon() || text.shown.isEmpty())
            continue;
        found << text;
    }
    return found;
}

// Every text of `page` that reaches past the box its widget gave it: a one-line label wider than
// its room and not cut with an ellipsis, a word longer than a wrapped label's width, a line of a
// text its widget is not high enough for (a text cut to a few lines ends its last one with an
// ellipsis instead). Typed values scroll inside their fields and are not cut.
QStringList cutTexts(QWidget* root, QWidget* page, int width)
{
    // Measured once the boxes a choice or a scroll changed have been laid out, as they are
    // painted: a box between two of its layout passes is not what a person sees.
    settlePendingLayouts();
    QCoreApplication::processEvents();
    QStringList found;
    const QList<DrawnText> texts = textsOfShownWidgets(recordDrawnTexts(root), page);
    for (const DrawnText& text : texts) {
        const QWidget* widget = text.widget;
        if (qobject_cast<const QLineEdit*>(widget)
            || qobject_cast<const QTextEdit*>(widget->parentWidget())
            || qobject_cast<const QPlainTextEdit*>(widget->parentWidget()))
            continue;
        const qreal cut = text.cutWidth();
        if (cut > kCutTolerance)
            found << QString::number(width) + u" px: "_s + describe(text) + u" cut by "_s
                         + QString::number(cut, 'f', 1) + u" px"_s;
        const qreal below = text.cutHeight();
        if (below > kCutTolerance)
            found << QString::number(width) + u" px: "_s + describe(text)
                         + u" cut by its widget's height, "_s + QString::number(below, 'f', 1)
                         + u" px"_s;
    }
    return found;
}

// Every row of choices that scrolls sideways: its chosen control lies inside what it shows.
QStringList chosenOutOfView(QWidget* page)
{
    QStringList found;
    const QList<SidewaysScrollRow*> rows = page->findChildren<SidewaysScrollRow*>();
    for (SidewaysScrollRow* row : rows) {
        if (!row->isVisible())
            continue;
        const QList<QAbstractButton*> choices = row->widget()->findChildren<QAbstractButton*>();
        for (QAbstractButton* choice : choices) {
            if (!choice->isCheckable() || !choice->isChecked())
                continue;
            const QRect inViewport(choice->mapTo(row->viewport(), QPoint(0, 0)), choice->size());
            if (!row->viewport()->rect().contains(inViewport))
                found << row->objectName() + u" › "_s + choice->text();
        }
    }
    return found;
}

QList<QAbstractButton*> checkableChoices(QWidget* page)
{
    QList<QAbstractButton*> choices;
    const QList<SidewaysScrollRow*> rows = page->findChildren<SidewaysScrollRow*>();
    for (SidewaysScrollRow* row : rows) {
        if (!row->isVisible())
            continue;
        const QList<QAbstractButton*> buttons = row->widget()->findChildren<QAbstractButton*>();
        for (QAbstractButton* button : buttons) {
            if (button->isCheckable() && button->isVisible())
                choices << button;
        }
    }
    return choices;
}

// Each finding once, as a line of the test's output; true when there is none.
bool reported(QStringList found)
{
    found.removeDuplicates();
    for (const QString& finding : std::as_const(found))
        qWarning("%s", qPrintable(finding));
    return found.isEmpty();
}

void addSweepRows(const QString& workspace, const QString& email,
                  const QList<WorkspaceDestination>& all)
{
    for (int index = 0; index < all.size(); ++index) {
        const QString& title = all.at(index).title;
        QTest::addRow("%s %d %s", qPrintable(workspace), index, qPrintable(title))
            << email << index;
    }
}

} // namespace

// Every page of the three workspaces, with the demo data, read as a person reads it: every tab,
// segment and choice pill chosen in turn and every scrolling area scrolled through. In both
// themes after a live switch each way, every painted text keeps 4.5:1 against what is painted
// round it and every outline 3:1; at 1600 and at 700 pixels no text reaches past its box; and at
// a narrow width every row of tabs or segments shows its chosen one.
class TestContrastSweep : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(registerAppFonts(qEnvironmentVariable("VELMORA_DATA_DIR"))); }
    void cleanupTestCase() { m_client.reset(); }

    void everyPage_bothThemesSwitchedLive_textAndOutlinesReadable_data()
    {
        QTest::addColumn<QString>("email");
        QTest::addColumn<int>("destination");
        addSweepRows(u"management"_s, u"yonetim@velmora.test"_s, TenantDestinations::all());
        addSweepRows(u"resident portal"_s, u"sakin@velmora.test"_s, ResidentDestinations::all());
        addSweepRows(u"console"_s, u"admin@velmora.test"_s, SuperAdminDestinations::all());
    }

    void everyPage_bothThemesSwitchedLive_textAndOutlinesReadable()
    {
        QFETCH(QString, email);
        QFETCH(int, destination);
        QWidget* page = shownPage(email, destination, kWideWidth);
        QVERIFY(page);
        SignedInClient& client = *m_client;

        QStringList found;
        // As it is, then switched live to the other theme and back.
        for (int turn = 0; turn < 3; ++turn) {
            if (turn > 0) {
                const bool wasDark = isDark(client);
                client.app->services->themeMode().toggle();
                QTRY_VERIFY(isDark(client) != wasDark);
                QCoreApplication::processEvents();
            }
            const QString theme = isDark(client) ? u"dark"_s : u"light"_s;
            QVERIFY(lookThroughChoices(page, settled(destination), [&] {
                lookThroughScrolling(page,
                                     [&] { found << unreadable(client.root.get(), page, theme); });
            }));
        }
        QVERIFY2(reported(found), "texts or outlines read below their contrast: see above");
    }

    // The views a page opens over itself or in its place (a dialog, a sheet), reached by a
    // person's clicks in turn, read the same way in both themes: every text and icon of what is
    // shown on top, scrolled through.
    void openedViews_bothThemesSwitchedLive_textAndIconsReadable_data()
    {
        QTest::addColumn<QString>("email");
        QTest::addColumn<int>("destination");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("shown");
        using T = TenantDestinations;
        const QString manager = u"yonetim@velmora.test"_s;
        QTest::newRow("management unit sheet")
            << manager << int(T::PropertyHub)
            << QStringList{u"propertyTile-"_s, u"blockTile-"_s, u"unitTile-"_s}
            << u"sheetMovements"_s;
        QTest::newRow("management request with an internal note")
            << manager << int(T::ServiceRequests) << QStringList{u"serviceRequestCard-"_s}
            << u"internalNoteChip"_s;
        QTest::newRow("management planner's day")
            << manager << int(T::Personnel)
            << QStringList{u"personnelSegments/segment-1"_s,
                           u"employee-calendar-day-"_s
                               + QDate::currentDate().toString(u"yyyy-MM-15"_s)}
            << u"agendaCount"_s;
    }

    void openedViews_bothThemesSwitchedLive_textAndIconsReadable()
    {
        QFETCH(QString, email);
        QFETCH(int, destination);
        QFETCH(QStringList, steps);
        QFETCH(QString, shown);
        QWidget* page = shownPage(email, destination, kWideWidth);
        QVERIFY(page);
        SignedInClient& client = *m_client;
        QWidget* window = client.root.get();
        for (const QString& step : std::as_const(steps)) {
            QWidget* control = nullptr;
            QVERIFY2(QTest::qWaitFor([&] { return (control = shownNamed(window, step).value(0)); },
                                     stretched(kSweepLoadTimeoutMs)),
                     qPrintable(u"no shown "_s + step));
            scrollToShow(control);
            clickInWindow(window, seenPart(control, window).center());
        }
        QWidget* target = nullptr;
        QVERIFY2(QTest::qWaitFor([&] { return (target = shownNamed(window, shown).value(0)); },
                                 stretched(kSweepLoadTimeoutMs)),
                 qPrintable(u"no shown "_s + shown));
        settlePendingLayouts();
        QCoreApplication::processEvents();
        // What lies on top: the dialog the steps opened, else the page.
        QWidget* view = page;
        for (QWidget* above = target; above; above = above->parentWidget()) {
            if (qobject_cast<AppModal*>(above))
                view = above;
        }
        QStringList found;
        for (int turn = 0; turn < 3; ++turn) {
            if (turn > 0) {
                const bool wasDark = isDark(client);
                client.app->services->themeMode().toggle();
                QTRY_VERIFY(isDark(client) != wasDark);
                QCoreApplication::processEvents();
            }
            const QString theme = isDark(client) ? u"dark"_s : u"light"_s;
            lookThroughScrolling(view, [&] { found << unreadable(window, view, theme); });
        }
        // The next row starts from a client with nothing opened.
        m_client.reset();
        QVERIFY2(reported(found), "texts or icons read below their contrast: see above");
    }

    void everyPage_wideAndNarrow_noTextCutWithoutAnEllipsis_data()
    {
        QTest::addColumn<QString>("email");
        QTest::addColumn<int>("destination");
        QTest::addColumn<int>("width");
        for (const int width : {kWideWidth, kNarrowWidth}) {
            const auto add = [width](const QString& workspace, const QString& email,
                                     const QList<WorkspaceDestination>& all) {
                for (int index = 0; index < all.size(); ++index) {
                    QTest::addRow("%s %d %s at %d", qPrintable(workspace), index,
                                  qPrintable(all.at(index).title), width)
                        << email << index << width;
                }
            };
            add(u"management"_s, u"yonetim@velmora.test"_s, TenantDestinations::all());
            add(u"resident portal"_s, u"sakin@velmora.test"_s, ResidentDestinations::all());
            add(u"console"_s, u"admin@velmora.test"_s, SuperAdminDestinations::all());
        }
    }

    void everyPage_wideAndNarrow_noTextCutWithoutAnEllipsis()
    {
        QFETCH(QString, email);
        QFETCH(int, destination);
        QFETCH(int, width);
        QWidget* page = shownPage(email, destination, width);
        QVERIFY(page);
        QStringList found;
        QVERIFY(lookThroughChoices(page, settled(destination), [&] {
            lookThroughScrolling(page,
                                 [&] { found << cutTexts(m_client->root.get(), page, width); });
        }));
        m_client->root->resize(kWideWidth, 900);
        QVERIFY2(reported(found), "texts reach past their box without an ellipsis: see above");
    }

    void everyTabbedPage_narrowWindow_chosenTabInsideItsRow_data()
    {
        everyPage_bothThemesSwitchedLive_textAndOutlinesReadable_data();
    }

    void everyTabbedPage_narrowWindow_chosenTabInsideItsRow()
    {
        QFETCH(QString, email);
        QFETCH(int, destination);
        SignedInClient& client = clientFor(email);
        DestinationWorkspace* workspace = client.workspace();
        workspace->selectDestination(destination);
        QTRY_VERIFY_WITH_TIMEOUT(sweepPageSettled(workspace, destination), kSweepLoadTimeoutMs);
        // An answer that came while the page was shown is passed out through the page's boxes in
        // posted layout requests; what is checked is the page once it stands.
        settlePendingLayouts();
        QWidget* page = workspace->pageStack()->page(destination);
        client.root->resize(kNarrowWidth, 900);
        QCoreApplication::processEvents();
        const QList<QAbstractButton*> choices = checkableChoices(page);
        if (choices.isEmpty())
            QSKIP("no row of tabs or segments on this page");
        QCOMPARE(chosenOutOfView(page), QStringList());
        // Every choice in turn, the last (furthest off to the right) first and the first last.
        for (auto it = choices.crbegin(); it != choices.crend(); ++it) {
            if (!(*it)->isVisible() || !(*it)->isEnabled())
                continue;
            (*it)->click();
            QCoreApplication::processEvents();
            QCOMPARE(chosenOutOfView(page), QStringList());
        }
        client.root->resize(kWideWidth, 900);
    }

private:
    // The destination shown in a window `width` wide, loaded and laid out; none when it did not
    // load.
    QWidget* shownPage(const QString& email, int destination, int width)
    {
        SignedInClient& client = clientFor(email);
        client.root->resize(width, 900);
        DestinationWorkspace* workspace = client.workspace();
        workspace->selectDestination(destination);
        if (!waitUntil(
                [&] {
                    QWidget* page = workspace->pageStack()->page(destination);
                    return sweepPageSettled(workspace, destination) && page->isVisible()
                           && page->height() > 0;
                },
                "the page did not load", kSweepLoadTimeoutMs))
            return nullptr;
        // An answer that came while the page was shown is passed out through the page's boxes in
        // posted layout requests; what is checked is the page once it stands.
        settlePendingLayouts();
        QCoreApplication::processEvents();
        return workspace->pageStack()->page(destination);
    }

    std::function<bool()> settled(int destination)
    {
        return [this, destination] { return sweepPageSettled(m_client->workspace(), destination); };
    }

    SignedInClient& clientFor(const QString& email)
    {
        if (!m_client || m_client->email != email) {
            m_client.reset();
            m_client = std::make_unique<SignedInClient>(email, QSize(kWideWidth, 900));
        }
        waitUntil([this] { return m_client->workspace() && m_client->workspace()->pageStack(); },
                  "the workspace did not open", kSweepLoadTimeoutMs);
        return *m_client;
    }

    std::unique_ptr<SignedInClient> m_client;
};

VELMORA_TEST(TestContrastSweep)
#include "tst_contrast_sweep.moc"
