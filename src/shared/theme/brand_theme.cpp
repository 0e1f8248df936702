#include "shared/theme/brand_theme.h"

#include "shared/theme/readable_ink.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace velmora {

namespace {

QString css(const QColor& color)
{
    return QStringLiteral("rgba(%1, %2, %3, %4)")
        .arg(color.red())
        .arg(color.green())
        .arg(color.blue())
        .arg(QString::number(color.alphaF(), 'f', 3));
}

QPalette buildPalette(const VelmoraTokens& t, const BrandTheme& theme)
{
    QPalette palette;
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        const bool disabled = group == QPalette::Disabled;
        const QColor text = disabled ? t.textMuted : t.textPrimary;
        palette.setColor(group, QPalette::Window, theme.canvas);
        palette.setColor(group, QPalette::WindowText, text);
        palette.setColor(group, QPalette::Base, theme.surface);
        palette.setColor(group, QPalette::AlternateBase, blend(theme.surface, t.accentFaint));
        palette.setColor(group, QPalette::Text, disabled ? t.textMuted : t.textSecondary);
        palette.setColor(group, QPalette::BrightText, theme.onPrimary);
        palette.setColor(group, QPalette::Button, t.accent);
        palette.setColor(group, QPalette::ButtonText, filledInk(t.accent));
        palette.setColor(group, QPalette::Highlight, t.accent);
        palette.setColor(group, QPalette::HighlightedText, filledInk(t.accent));
        // A hint inside an input: the muted colour where it reads on the input's fill.
        palette.setColor(
            group, QPalette::PlaceholderText,
            readableInk(t.textMuted, blend(t.glassGround(), withOpacity(t.glassBorder, 0.22))));
        palette.setColor(group, QPalette::ToolTipBase, theme.surface);
        palette.setColor(group, QPalette::ToolTipText, t.textPrimary);
        palette.setColor(group, QPalette::Link, t.accent);
        palette.setColor(group, QPalette::LinkVisited, t.accent);
        palette.setColor(group, QPalette::Light, t.glassBorder);
        palette.setColor(group, QPalette::Mid, t.textMuted);
        palette.setColor(group, QPalette::Dark, t.textSecondary);
        palette.setColor(group, QPalette::Shadow, t.shadows.constFirst().color);
    }
    return palette;
}

StockWidgetSheets buildStockSheets(const VelmoraTokens& t, const BrandTheme& theme)
{
    // The kit's filled look (FilledLook) in a sheet: the accent in its states, the label in the
    // accent's ink, a muted grey tint while disabled.
    const QColor hovered = filledStateFill(t.accent, FillState::Lit);
    const QColor pressed = filledStateFill(t.accent, FillState::Pressed);
    const QColor disabledFill = withOpacity(t.textMuted, 0.18);
    StockWidgetSheets sheets;
    // The one action-button style every stock push button gets.
    sheets.button =
        QStringLiteral(
            "QPushButton { background: %1; color: %2; border: 1px solid %3; "
            "border-radius: 14px; padding: 11px 18px; font-weight: 700; min-height: 24px; }"
            "QPushButton:hover, QPushButton:focus { background: %4; }"
            "QPushButton:pressed { background: %5; }"
            "QPushButton:disabled { background: %6; color: %7; border-color: %8; }")
            .arg(css(t.accent), css(filledInk(t.accent)), css(withOpacity(t.accent, 0.9)),
                 css(hovered), css(pressed), css(disabledFill),
                 css(readableInk(t.textMuted, blend(t.glassGround(), disabledFill))),
                 css(withOpacity(t.textMuted, 0.30)));
    // Filled inputs with the input outline; the accent outline while focused. A combo box's list
    // looks like a menu. The text inputs take their text colours from the palette: a colour set
    // here would also make their placeholder its half-transparent shade, unreadable.
    sheets.input =
        QStringLiteral(
            "QLineEdit, QPlainTextEdit, QTextEdit, QComboBox, QSpinBox, QDoubleSpinBox, "
            "QDateEdit { background: %1; border: 1px solid %3; border-radius: 14px; "
            "padding: 10px 12px; selection-background-color: %4; }"
            "QComboBox, QSpinBox, QDoubleSpinBox, QDateEdit { color: %2; }"
            "QLineEdit:focus, QPlainTextEdit:focus, QTextEdit:focus, QComboBox:focus, "
            "QSpinBox:focus, QDoubleSpinBox:focus, QDateEdit:focus { border: 2px solid %4; "
            "padding: 9px 11px; }"
            "QComboBox::drop-down { border: none; width: 28px; }"
            "QComboBox QAbstractItemView { background: %5; border: 1px solid %6; "
            "selection-background-color: %7; selection-color: %2; outline: none; }")
            .arg(css(withOpacity(t.glassBorder, 0.22)), css(t.textPrimary), css(t.inputOutline()),
                 css(t.accent), css(theme.surface), css(theme.menuOutline), css(t.accentSoft));
    sheets.menu =
        QStringLiteral(
            "QMenu { background: %1; border: 1px solid %2; border-radius: 16px; padding: 6px; }"
            "QMenu::item { color: %3; padding: %5px %6px; border-radius: %7px; }"
            "QMenu::item:selected { background: %4; }"
            "QMenu::separator { height: 1px; background: %2; margin: 4px 8px; }")
            .arg(css(theme.surface), css(theme.menuOutline), css(t.textPrimary), css(t.accentSoft))
            .arg(kMenuItemPaddingY)
            .arg(kMenuItemPaddingX)
            .arg(kMenuItemRadius);
    sheets.toolTip = QStringLiteral("QToolTip { background: %1; color: %3; border: 1px solid %2; "
                                    "border-radius: 8px; padding: 6px 8px; }")
                         .arg(css(theme.surface), css(theme.menuOutline), css(t.textPrimary));
    // Tick boxes: a rounded outline in the muted colour, filled with the accent when ticked.
    sheets.checkBox =
        QStringLiteral(
            "QCheckBox { color: %1; spacing: 10px; }"
            "QCheckBox::indicator { width: 16px; height: 16px; border-radius: 5px; "
            "border: 2px solid %2; background: transparent; }"
            "QCheckBox::indicator:hover, QCheckBox::indicator:focus { border-color: %3; }"
            "QCheckBox::indicator:checked { background: %3; border-color: %3; "
            "image: url(:/assets/icons/check.svg); }"
            "QCheckBox::indicator:disabled { border-color: %4; }")
            .arg(css(t.textPrimary), css(t.textMuted), css(t.accent),
                 css(withOpacity(t.textMuted, 0.4)));
    return sheets;
}

} // namespace

BrandTheme buildBrandTheme(ThemeMode mode)
{
    const bool dark = mode == ThemeMode::Dark;
    BrandTheme theme{};
    theme.tokens = dark ? &VelmoraTokens::dark() : &VelmoraTokens::light();
    theme.surface = dark ? QColor::fromRgba(0xFF1E1E22) : QColor::fromRgba(0xFFFFFFFF);
    theme.canvas = dark ? QColor::fromRgba(0xFF141416) : QColor::fromRgba(0xFFFAFAFA);
    theme.menuOutline = dark ? QColor::fromRgba(0x33FFFFFF) : QColor::fromRgba(0x1F000000);
    theme.error = QColor::fromRgba(0xFFFF3B45);
    theme.onPrimary = QColor(Qt::white);
    theme.palette = buildPalette(*theme.tokens, theme);
    theme.font = QFont(kBrandFontFamily.toString());
    theme.font.setPixelSize(14);
    theme.stockSheets = buildStockSheets(*theme.tokens, theme);
    return theme;
}

namespace {
// A widget under a style sheet holds the whole palette it had when the sheet's style polished it,
// so the application's new palette never reaches it (nor a label's colour, which follows it). Its
// colours that were the old theme's become the new theme's; those its sheet or its code set stay.
void carryThemeIntoStyleSheetPalettes(const QPalette& before, const QPalette& after)
{
    const QWidgetList widgets = QApplication::allWidgets();
    for (QWidget* widget : widgets) {
        if (!widget->testAttribute(Qt::WA_StyleSheet))
            continue;
        QPalette carried = widget->palette();
        bool changed = false;
        for (int group = 0; group < QPalette::NColorGroups; ++group) {
            for (int role = 0; role < QPalette::NColorRoles; ++role) {
                const auto g = QPalette::ColorGroup(group);
                const auto r = QPalette::ColorRole(role);
                if (r == QPalette::NoRole || carried.brush(g, r) != before.brush(g, r)
                    || before.brush(g, r) == after.brush(g, r))
                    continue;
                carried.setBrush(g, r, after.brush(g, r));
                changed = true;
            }
        }
        if (changed)
            widget->setPalette(carried);
    }
}
} // namespace

void applyBrandTheme(QApplication& application, const BrandTheme& theme)
{
    const QPalette before = QApplication::palette();
    QApplication::setFont(theme.font);
    QApplication::setPalette(theme.palette);
    carryThemeIntoStyleSheetPalettes(before, QApplication::palette());
    // Qt hands a window the new font and palette on a later turn of the event loop; the theme
    // switches at once, so that what is built, measured or painted next has them (a window's
    // first page would otherwise be measured in the system's font, loading it for nothing).
    for (QWidget* window : QApplication::topLevelWidgets()) {
        for (const QEvent::Type type :
             {QEvent::ApplicationFontChange, QEvent::ApplicationPaletteChange}) {
            QEvent changed(type);
            QCoreApplication::sendEvent(window, &changed);
        }
    }
    StockWidgetStyler::apply(application, theme.stockSheets);
}

} // namespace velmora
