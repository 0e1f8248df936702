#include "features/tenant/register/presentation/person_relation_row.h"

#include "shared/theme/velmora_tokens.h"
#include "shared/widgets/material_icon.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace velmora {

class PersonRelationRow::Avatar final : public QWidget {
public:
    explicit Avatar(QWidget* parent)
        : QWidget(parent)
    {
        setFixedSize(36, 36);
    }

    void set(const QString& icon, TokenLabel::Role role)
    {
        m_icon = icon;
        m_role = role;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        const auto& tokens = velmoraTokens(this);
        const QColor color = m_role == TokenLabel::Role::Accent ? tokens.accent : tokens.textMuted;
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(withOpacity(color, 0.14));
        painter.drawEllipse(QRectF(rect()));
        paintMaterialIcon(painter, QRectF(rect()).adjusted(7, 7, -7, -7), m_icon, color, 22);
    }

private:
    QString m_icon = u"person"_s;
    TokenLabel::Role m_role = TokenLabel::Role::Accent;
};

PersonRelationRow::PersonRelationRow(const QString& title, const QString& subtitle, QWidget* parent)
    : QWidget(parent)
    , m_avatar(new Avatar(this))
    , m_title(new TokenLabel(title, TokenLabel::Role::Primary, 14, QFont::Bold, this))
    , m_subtitle(new TokenLabel(subtitle, TokenLabel::Role::Muted, 12.5, QFont::Normal, this))
{
    m_title->setObjectName(u"relationTitle"_s);
    m_title->setWordWrap(true);
    m_subtitle->setObjectName(u"relationSubtitle"_s);
    m_subtitle->setWordWrap(true);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(12, 10, 10, 10);
    row->setSpacing(12);
    row->addWidget(m_avatar, 0, Qt::AlignVCenter);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    texts->addWidget(m_title);
    texts->addWidget(m_subtitle);
    row->addLayout(texts, 1);
}

void PersonRelationRow::setIcon(const QString& icon, TokenLabel::Role role)
{
    m_avatar->set(icon, role);
}

void PersonRelationRow::setAction(QWidget* action)
{
    action->setParent(this);
    static_cast<QHBoxLayout*>(layout())->addWidget(action, 0, Qt::AlignVCenter);
}

QString PersonRelationRow::title() const
{
    return m_title->text();
}

QString PersonRelationRow::subtitle() const
{
    return m_subtitle->text();
}

void PersonRelationRow::paintEvent(QPaintEvent*)
{
    const auto& tokens = velmoraTokens(this);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(tokens.glassBorder, 1));
    painter.setBrush(withOpacity(tokens.accentFaint, 0.45));
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 14, 14);
}

} // namespace velmora

#include "moc_person_relation_row.cpp"
