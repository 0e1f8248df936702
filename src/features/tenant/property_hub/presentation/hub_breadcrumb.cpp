/*
 * Lays out the head row of the hub's lower levels and turns its three buttons into signals. It
 * holds no navigation state: the owner sets the texts for the level shown, reacts to the signals
 * and switches the refresh button's loading look.
 */
#include "features/tenant/property_hub/presentation/hub_breadcrumb.h"

#include "shared/widgets/action_button.h"
#include "shared/widgets/text_button.h"
#include "shared/widgets/token_label.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace velmora {

HubBreadcrumb::HubBreadcrumb(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(u"hubBreadcrumb"_s);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(10);

    // The button shows an icon alone, so the tooltip and the accessible name carry its meaning.
    m_back = new TextButton(QString(), TextButton::Tone::Accent, this);
    m_back->setObjectName(u"hubBack"_s);
    m_back->setIconName(u"arrow_back"_s);
    m_back->setToolTip(u"Geri"_s);
    m_back->setAccessibleName(u"Geri"_s);
    connect(m_back, &TextButton::clicked, this, &HubBreadcrumb::backRequested);
    row->addWidget(m_back);

    auto* titles = new QVBoxLayout;
    titles->setSpacing(2);
    m_title = new TokenLabel(QString(), TokenLabel::Role::Primary, 24, QFont::Black, this);
    m_title->setObjectName(u"hubTitle"_s);
    // The title is built from names people entered; plain text shows markup characters in them as
    // typed.
    m_title->setTextFormat(Qt::PlainText);
    m_title->setWordWrap(true);
    titles->addWidget(m_title);
    m_subtitle = new TokenLabel(QString(), TokenLabel::Role::Muted, 13, QFont::Normal, this);
    m_subtitle->setObjectName(u"hubSubtitle"_s);
    m_subtitle->setWordWrap(true);
    titles->addWidget(m_subtitle);
    // The titles take the width the buttons leave, and long ones wrap.
    row->addLayout(titles, 1);

    m_charge = new TextButton(QString(), TextButton::Tone::Accent, this);
    m_charge->setObjectName(u"hubCharge"_s);
    m_charge->setIconName(u"request_quote"_s);
    // A floor for the width, so short labels don't shrink the button; longer ones may still widen
    // it.
    m_charge->setMinimumWidth(kChargeWidth);
    connect(m_charge, &TextButton::clicked, this, &HubBreadcrumb::chargeRequested);
    row->addWidget(m_charge);

    // ActionButton takes a callback, which passes the click on as a signal like those of the other
    // two buttons.
    m_refresh = new ActionButton(
        {}, [this] { emit refreshRequested(); }, this);
    m_refresh->setObjectName(u"hubRefresh"_s);
    m_refresh->setIconName(u"refresh"_s);
    m_refresh->setToolTip(u"Yenile"_s);
    m_refresh->setAccessibleName(u"Yenile"_s);
    row->addWidget(m_refresh);
}

// Call this whenever the property, the block or their names change; until the first call title,
// subtitle and charge button are blank.
void HubBreadcrumb::setTexts(const QString& title, const QString& subtitle,
                             const QString& chargeLabel)
{
    m_title->setText(title);
    m_subtitle->setText(subtitle);
    m_charge->setText(chargeLabel);
    m_charge->setAccessibleName(chargeLabel);
    // Has the row measure the button again, as a new label can need another width.
    m_charge->updateGeometry();
}

void HubBreadcrumb::setRefreshing(bool refreshing)
{
    m_refresh->setLoading(refreshing);
}

QString HubBreadcrumb::title() const
{
    return m_title->text();
}

QString HubBreadcrumb::subtitle() const
{
    return m_subtitle->text();
}

} // namespace velmora

#include "moc_hub_breadcrumb.cpp"
