#include "features/super_admin/workspace/presentation/kit/console_palette.h"

#include "shared/kit/status_chip.h"
#include "shared/theme/velmora_tokens.h"

#include <QEvent>
#include <QPointer>
#include <QWidget>

using namespace Qt::StringLiterals;

namespace velmora::console_palette {

namespace {

// Rebuilds a widget's style sheet from its tokens when the theme reaches it. A styled widget's own
// palette is the sheet's and no longer follows the theme, so the keeper also watches the parent.
class ConsoleStyleKeeper final : public QObject {
public:
    ConsoleStyleKeeper(QWidget* widget, std::function<QString(const QWidget* place)> sheet)
        : QObject(widget)
        , m_widget(widget)
        , m_sheet(std::move(sheet))
    {
        widget->installEventFilter(this);
        watchParent();
        apply();
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (m_applying || (watched != m_widget && watched != m_parent))
            return false;
        if (watched == m_widget && type == QEvent::ParentChange) {
            watchParent();
            apply();
        } else if (watched == m_widget && type == QEvent::Show) {
            // What lies behind is known once every box round the widget is in place.
            apply();
        } else if (type == QEvent::PaletteChange || type == QEvent::ApplicationPaletteChange
                   || type == QEvent::StyleChange) {
            apply();
        }
        return false;
    }

private:
    void watchParent()
    {
        if (m_parent)
            m_parent->removeEventFilter(this);
        m_parent = m_widget->parentWidget();
        if (m_parent)
            m_parent->installEventFilter(this);
    }

    void apply()
    {
        // The theme is read where the widget sits (a tinted background of its own would read as
        // the other theme).
        const QWidget* place = m_parent ? m_parent.data() : m_widget;
        const QString sheet = m_sheet(place);
        // Setting the same sheet again would polish the widget again, and with it call us back.
        if (m_widget->styleSheet() == sheet)
            return;
        m_applying = true;
        m_widget->setStyleSheet(sheet);
        m_applying = false;
    }

    QWidget* m_widget;
    QPointer<QWidget> m_parent;
    std::function<QString(const QWidget* place)> m_sheet;
    bool m_applying = false;
};

} // namespace

QColor color(ConsoleTone tone)
{
    switch (tone) {
    case ConsoleTone::Purple:
        return QColor::fromRgba(kPurple);
    case ConsoleTone::Blue:
        return QColor::fromRgba(kBlue);
    case ConsoleTone::Green:
        return QColor::fromRgba(kGreen);
    case ConsoleTone::Orange:
        return QColor::fromRgba(kOrange);
    case ConsoleTone::Amber:
        return QColor::fromRgba(kAmber);
    case ConsoleTone::Red:
        return QColor::fromRgba(kRed);
    case ConsoleTone::Grey:
        return QColor::fromRgba(kGrey);
    case ConsoleTone::Slate:
        return QColor::fromRgba(kSlate);
    }
    return QColor::fromRgba(kGrey);
}

QColor readable(const QColor& tone, const QWidget* owner)
{
    return StatusChip::inkOnTint(tone, owner);
}

void keepStyled(QWidget* widget, std::function<QString(const VelmoraTokens& tokens)> sheet)
{
    new ConsoleStyleKeeper(widget, [sheet = std::move(sheet)](const QWidget* place) {
        return sheet(velmoraTokens(place));
    });
}

TokenLabel::Ink ink(const QColor& tone)
{
    return [tone](const QWidget* label) { return readable(tone, label); };
}

void keepTextColor(QWidget* widget, const QColor& tone)
{
    new ConsoleStyleKeeper(widget, [tone](const QWidget* place) {
        return u"color: %1;"_s.arg(readable(tone, place).name());
    });
}

} // namespace velmora::console_palette
