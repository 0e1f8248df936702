#include "features/super_admin/workspace/presentation/kit/console_card_parts.h"

#include "features/super_admin/workspace/presentation/kit/console_icon.h"
#include "shared/theme/velmora_tokens.h"
#include "shared/widgets/glass_surface.h"

#include <QBoxLayout>
#include <QEvent>
#include <QFrame>

using namespace Qt::StringLiterals;

namespace velmora::console_card {

namespace {

// Keeps a label's colour readable across theme changes.
class ConsoleToneKeeper final : public QObject {
public:
    ConsoleToneKeeper(TokenLabel* label, QColor tone)
        : QObject(label)
        , m_label(label)
        , m_tone(tone)
    {
        label->installEventFilter(this);
        apply();
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_label
            && (event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange
                || event->type() == QEvent::ParentChange))
            apply();
        return false;
    }

private:
    void apply()
    {
        const QString sheet = u"color: %1;"_s.arg(readable(m_tone, m_label).name());
        if (m_label->styleSheet() != sheet)
            m_label->setStyleSheet(sheet);
    }

    TokenLabel* m_label;
    QColor m_tone;
};

} // namespace

QColor readable(const QColor& tone, const QWidget* owner)
{
    return velmoraTokens(owner).isDark() ? tone.lighter(135) : tone.darker(175);
}

TokenLabel* text(const QString& text, TokenLabel::Role role, qreal size, QFont::Weight weight,
                 const QString& name)
{
    auto* label = new TokenLabel(text, role, size, weight);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    if (!name.isEmpty())
        label->setObjectName(name);
    return label;
}

TokenLabel* coloured(const QString& value, const QColor& tone, qreal size, QFont::Weight weight,
                     const QString& name)
{
    auto* label = text(value, TokenLabel::Role::Primary, size, weight, name);
    new ConsoleToneKeeper(label, tone);
    return label;
}

QFrame* badge(const QString& value, const QColor& tone, const QString& name)
{
    auto* pill = new QFrame;
    const QString frameName = name.isEmpty() ? u"consoleBadge"_s : name;
    pill->setObjectName(frameName);
    pill->setStyleSheet(
        u"QFrame#%1 { background: %2; border: 1px solid %3; border-radius: 10px; }"_s.arg(
            frameName, withOpacity(tone, 0.15).name(QColor::HexArgb),
            withOpacity(tone, 0.40).name(QColor::HexArgb)));
    auto* layout = new QHBoxLayout(pill);
    layout->setContentsMargins(8, 2, 8, 2);
    auto* label = coloured(value, tone, 11, QFont::Bold, frameName + u"Text"_s);
    label->setWordWrap(false);
    layout->addWidget(label);
    pill->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Maximum);
    return pill;
}

QFrame* box(const QString& name, const QColor& tone)
{
    auto* frame = new QFrame;
    frame->setObjectName(name);
    frame->setStyleSheet(
        u"QFrame#%1 { background: %2; border: 1px solid %3; border-radius: 12px; }"_s.arg(
            name, withOpacity(tone, 0.10).name(QColor::HexArgb),
            withOpacity(tone, 0.40).name(QColor::HexArgb)));
    return frame;
}

QFrame* divider()
{
    auto* line = new QFrame;
    line->setFrameShape(QFrame::HLine);
    line->setFixedHeight(1);
    line->setStyleSheet(u"background: rgba(128, 128, 128, 0.35); border: none;"_s);
    return line;
}

void row(QBoxLayout* layout, QWidget* label, QWidget* value)
{
    auto* line = new QHBoxLayout;
    line->addWidget(label, 1, Qt::AlignTop);
    line->addWidget(value, 0, Qt::AlignTop | Qt::AlignRight);
    layout->addLayout(line);
}

GlassSurface* card(const QString& name, const QString& icon, const QColor& iconTone,
                   const QString& heading, QBoxLayout*& rows, QWidget* trailing)
{
    auto* surface = new GlassSurface(20, 24);
    surface->setObjectName(name);
    auto* body = new QWidget;
    rows = new QVBoxLayout(body);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(9);
    auto* head = new QHBoxLayout;
    head->addWidget(new ConsoleIcon(icon, iconTone, 20));
    head->addWidget(text(heading, TokenLabel::Role::Primary, 16, QFont::Bold), 1);
    if (trailing)
        head->addWidget(trailing, 0, Qt::AlignVCenter);
    rows->addLayout(head);
    rows->addWidget(divider());
    surface->setContent(body);
    return surface;
}

} // namespace velmora::console_card
