/*
 * Sends key presses to nine button-like controls and counts the clicks that result. The data
 * function crosses nine kind names with three keys, giving 27 rows, and the test body has
 * makeControl build the named control, puts it in a shown window, focuses it and presses the key
 * once. The kind strings tie the row table to the factory, so a new control needs an entry in
 * both.
 */
#include "shared/widgets/action_button.h"
#include "shared/widgets/app_button.h"
#include "shared/widgets/brand_logo.h"
#include "shared/widgets/custom_button.h"
#include "shared/widgets/text_button.h"
#include "shared/workspace/bottom_bar_entry.h"
#include "shared/workspace/frame_icon_button.h"
#include "shared/workspace/nav_tile.h"
#include "shared/workspace/shell_preview_selector.h"
#include "test_registry.h"
#include "themed_application.h"

#include <QApplication>
#include <QSignalSpy>
#include <QtTest>
#include <QVBoxLayout>

using namespace velmora;
using namespace Qt::StringLiterals;

namespace {

// One of the kit's or the frame's button-like controls, by name.
QAbstractButton* makeControl(const QString& kind, QWidget* parent)
{
    // The callbacks do nothing, because the test listens to the clicked signal and not to the
    // control's own action.
    const auto noop = [] {};
    if (kind == u"ActionButton")
        return new ActionButton(u"Onayla"_s, noop, parent);
    if (kind == u"AppButton")
        return new AppButton(u"Kaydet"_s, noop, std::nullopt, false, false, parent);
    if (kind == u"CustomButton")
        return new CustomButton(u"Giriş Yap"_s, noop, false, parent);
    if (kind == u"TextButton")
        return new TextButton(u"Şifremi unuttum"_s, TextButton::Tone::Muted, parent);
    if (kind == u"NavTile")
        return new NavTile(u"Genel bakış"_s, u"dashboard"_s, NavTile::Variant::Sidebar, parent);
    if (kind == u"BottomBarEntry")
        return new BottomBarEntry(u"Talepler"_s, u"support_agent"_s, parent);
    if (kind == u"FrameIconButton")
        return new FrameIconButton(u"Çıkış yap"_s, u"logout"_s, {}, parent);
    if (kind == u"ShellPreviewSelector")
        return new ShellPreviewSelector({UserShell::Tenant, [](UserShell) {}}, parent);
    if (kind == u"BrandLogo")
        return new BrandLogo(BrandLogoKind::Icon, 42, noop, parent);
    // A kind without a branch above gives null, which the QVERIFY in the test reports as a failed
    // row before the pointer is used.
    return nullptr;
}

} // namespace

// Enter (and the keypad's Enter) presses a focused button-like control as Space does, so every
// control can be operated from the keyboard the way its neighbours are.
class TestEnterActivation : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { testing::applyThemeForTest(); }

    void keys_pressTheFocusedControl_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("key");
        // Key and modifiers travel as plain ints and are cast back to their Qt types where the key
        // is sent.
        QTest::addColumn<int>("modifiers");
        const QList<std::tuple<QString, int, int>> keys{
            {u"Return"_s, Qt::Key_Return, Qt::NoModifier},
            {u"keypad Enter"_s, Qt::Key_Enter, Qt::KeypadModifier},
            {u"Space"_s, Qt::Key_Space, Qt::NoModifier}};
        for (const QString& kind :
             {u"ActionButton"_s, u"AppButton"_s, u"CustomButton"_s, u"TextButton"_s, u"NavTile"_s,
              u"BottomBarEntry"_s, u"FrameIconButton"_s, u"ShellPreviewSelector"_s,
              u"BrandLogo"_s}) {
            for (const auto& [name, key, modifiers] : keys)
                QTest::newRow(qPrintable(kind + u", "_s + name)) << kind << key << modifiers;
        }
    }

    void keys_pressTheFocusedControl()
    {
        QFETCH(QString, kind);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        QAbstractButton* control = makeControl(kind, &window);
        QVERIFY(control);
        layout->addWidget(control);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Keyboard focus belongs to the active window, so the window is activated before setFocus,
        // and hasFocus is polled since activation can arrive through the event loop.
        QApplication::setActiveWindow(&window);
        control->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(control->hasFocus());
        // The spy starts after the focus change, so its count covers the key press alone.
        QSignalSpy clicked(control, &QAbstractButton::clicked);
        QTest::keyClick(control, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QTRY_COMPARE(clicked.count(), 1);
    }
};

VELMORA_TEST(TestEnterActivation)
#include "tst_enter_activation.moc"
