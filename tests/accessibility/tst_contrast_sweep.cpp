#include "app/app_services.h"
#include "app/velmora_app.h"
#include "await.h"
#include "core/state/tenant_id_state.h"
#include "demo_service_fixture.h"
#include "features/auth/domain/auth_controller.h"
#include "features/resident/workspace/domain/resident_destinations.h"
#include "features/super_admin/workspace/domain/super_admin_destinations.h"
#include "features/tenant/workspace/domain/tenant_destinations.h"
#include "features/workspace/presentation/destination_workspace.h"
#include "shared/kit/readable_ink.h"
#include "shared/kit/tenant_page_frame.h"
#include "shared/theme/app_fonts.h"
#include "shared/theme/theme_mode_controller.h"
#include "shared/widgets/outlined_button.h"
#include "shared/widgets/pending_layouts.h"
#include "shared/widgets/sideways_scroll_row.h"
#include "shared/workspace/lazy_indexed_stack.h"
#include "signed_in_client.h"
#include "test_registry.h"
#include "test_services.h"

#include <algorithm>
#include <QAbstractButton>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QtTest>

using namespace velmora;
using namespace velmora::testing;
using namespace Qt::StringLiterals;

namespace {

constexpr int kSweepLoadTimeoutMs = 20000;
constexpr qreal kNonTextContrast = 3.0;
constexpr int kWideWidth = 1600;
constexpr int kNarrowWidth = 700;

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

// The part of `widget` a person sees, in the coordinates of `root`.
QRect shownRect(const QWidget* widget, const QWidget* root)
{
    const QRect visible = widget->visibleRegion().boundingRect();
    if (visible.isEmpty())
        return {};
    return QRect(widget->mapTo(root, visible.topLeft()), visible.size()).intersected(root->rect());
}

QRgb quantised(QRgb pixel)
{
    return qRgb(qRed(pixel) & 0xF8, qGreen(pixel) & 0xF8, qBlue(pixel) & 0xF8);
}

// The text's contrast as painted: the background is the colour most of the label's pixels have,
// the text the pixel standing out most from it (a glyph's stem is drawn in the full colour).
qreal paintedTextContrast(const QImage& shot, const QRect& area)
{
    QHash<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            ++counts[quantised(shot.pixel(x, y))];
    }
    QRgb background = 0;
    int most = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > most) {
            most = it.value();
            background = it.key();
        }
    }
    // The exact colour of the background pixels, not their bucket.
    QColor page;
    for (int y = area.top(); y <= area.bottom() && !page.isValid(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (quantised(shot.pixel(x, y)) == background) {
                page = QColor(shot.pixel(x, y));
                break;
            }
        }
    }
    qreal best = 1;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            best = qMax(best, contrastRatio(QColor(shot.pixel(x, y)), page));
    }
    return best;
}

bool hasLetters(const QString& text)
{
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c.isLetterOrNumber(); });
}

QString describe(const QLabel* label)
{
    QString text = label->text().simplified();
    if (text.size() > 40)
        text = text.left(40) + u'…';
    return (label->objectName().isEmpty() ? QString() : label->objectName() + u' ') + u'"' + text
           + u'"';
}

// Every shown label of `page` whose text reads below 4.5:1 on what is painted behind it, and
// every shown outlined button whose outline reads below 3:1 against the pixels outside it.
QStringList unreadable(QWidget* root, QWidget* page, const QString& theme)
{
    const QImage shot = root->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QStringList found;
    const QList<QLabel*> labels = page->findChildren<QLabel*>();
    for (const QLabel* label : labels) {
        if (!label->isVisible() || !label->isEnabled() || !hasLetters(label->text())
            || label->textFormat() == Qt::RichText)
            continue;
        const QRect area =
            shownRect(label, root)
                .intersected(QRect(label->mapTo(root, label->contentsRect().topLeft()),
                                   label->contentsRect().size()));
        if (area.width() < 4 || area.height() < 6)
            continue;
        const qreal ratio = paintedTextContrast(shot, area);
        if (ratio < kReadableContrast)
            found << u"%1 %2 %3"_s.arg(theme, describe(label)).arg(ratio, 0, 'f', 2);
    }
    const QList<OutlinedButton*> buttons = page->findChildren<OutlinedButton*>();
    for (const OutlinedButton* button : buttons) {
        const QRect area = shownRect(button, root);
        if (!button->isEnabled() || button->hasFocus() || area.width() < button->width())
            continue;
        // Half-way down the left edge: the outline's pixel and the one just outside it.
        const QPoint edge = button->mapTo(root, QPoint(0, button->height() / 2));
        if (edge.x() < 2)
            continue;
        const qreal ratio =
            contrastRatio(QColor(shot.pixel(edge)), QColor(shot.pixel(edge - QPoint(2, 0))));
        if (ratio < kNonTextContrast)
            found << u"%1 outline of \"%2\" %3"_s.arg(theme, button->text()).arg(ratio, 0, 'f', 2);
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

// What the sweep finds unreadable today on pages whose own looks are being finished elsewhere:
// page title -> the labels (a part of what the finding says), expected to fail until fixed.
const QHash<QString, QStringList>& knownUnreadable()
{
    // Nothing is known unreadable today; a page whose looks are being finished elsewhere lists
    // the labels (a part of what the finding says) it is expected to fail on until fixed.
    static const QHash<QString, QStringList> known;
    return known;
}

void addSweepRows(const QString& workspace, const QString& email,
                  const QList<WorkspaceDestination>& all)
{
    for (int index = 0; index < all.size(); ++index) {
        const QString& title = all.at(index).title;
        QTest::addRow("%s %d %s", qPrintable(workspace), index, qPrintable(title))
            << email << index << knownUnreadable().value(workspace + u" › "_s + title);
    }
}

} // namespace

// Every page of the three workspaces, with the demo data, read as a person reads it in both
// themes after a live switch each way: every label keeps 4.5:1 against the pixels behind it and
// every outline 3:1, and at a narrow width every row of tabs or segments shows its chosen one.
class TestContrastSweep : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(registerAppFonts(qEnvironmentVariable("VELMORA_DATA_DIR"))); }
    void cleanupTestCase() { m_client.reset(); }

    void everyPage_bothThemesSwitchedLive_textAndOutlinesReadable_data()
    {
        QTest::addColumn<QString>("email");
        QTest::addColumn<int>("destination");
        QTest::addColumn<QStringList>("known");
        addSweepRows(u"management"_s, u"yonetim@velmora.test"_s, TenantDestinations::all());
        addSweepRows(u"resident portal"_s, u"sakin@velmora.test"_s, ResidentDestinations::all());
        addSweepRows(u"console"_s, u"admin@velmora.test"_s, SuperAdminDestinations::all());
    }

    void everyPage_bothThemesSwitchedLive_textAndOutlinesReadable()
    {
        QFETCH(QString, email);
        QFETCH(int, destination);
        SignedInClient& client = clientFor(email);
        client.root->resize(kWideWidth, 900);
        DestinationWorkspace* workspace = client.workspace();
        workspace->selectDestination(destination);
        QTRY_VERIFY_WITH_TIMEOUT(sweepPageSettled(workspace, destination), kSweepLoadTimeoutMs);
        // An answer that came while the page was shown is passed out through the page's boxes in
        // posted layout requests; what is checked is the page once it stands.
        settlePendingLayouts();
        QWidget* page = workspace->pageStack()->page(destination);

        QStringList found;
        // As it is, then switched live to the other theme and back.
        for (int turn = 0; turn < 3; ++turn) {
            if (turn > 0) {
                const bool wasDark = isDark(client);
                client.app->services->themeMode().toggle();
                QTRY_VERIFY(isDark(client) != wasDark);
                QCoreApplication::processEvents();
            }
            found << unreadable(client.root.get(), page, isDark(client) ? u"dark"_s : u"light"_s);
        }
        found.removeDuplicates();
        for (const QString& finding : std::as_const(found))
            qInfo("unreadable: %s", qPrintable(finding));
        QFETCH(QStringList, known);
        QStringList expected;
        for (const QString& finding : std::as_const(found)) {
            if (std::any_of(known.cbegin(), known.cend(),
                            [&](const QString& label) { return finding.contains(label); }))
                expected << finding;
        }
        for (const QString& finding : std::as_const(expected))
            found.removeOne(finding);
        QVERIFY2(found.isEmpty(), qPrintable(u"\n  "_s + found.join(u"\n  "_s)));
        if (!expected.isEmpty()) {
            QEXPECT_FAIL("", qPrintable(u"known: "_s + expected.join(u"; "_s)), Continue);
            QVERIFY(expected.isEmpty());
        }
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
