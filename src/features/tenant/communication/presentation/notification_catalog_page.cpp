#include "features/tenant/communication/presentation/notification_catalog_page.h"

#include "features/tenant/communication/domain/communication_rules.h"
#include "shared/kit/choice_pill.h"
#include "shared/kit/shown_ground.h"
#include "shared/theme/velmora_tokens.h"
#include "shared/widgets/app_button.h"
#include "shared/widgets/glass_surface.h"
#include "shared/widgets/material_icon.h"
#include "shared/widgets/material_icon_view.h"
#include "shared/widgets/token_label.h"
#include "shared/widgets/transparent_scroll_page.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace velmora {

namespace {

using CatalogMode = NotificationCatalogPage::Mode;

constexpr int kCatalogSpacing = 14;
constexpr int kCatalogHeaderRowWidth = 760;

struct CatalogRule {
    QStringView title;
    QStringView description;
    QStringView audience;
    CatalogMode mode;
    QStringView icon;
};

constexpr CatalogRule kCatalogRules[] = {
    {u"Yeni borçlandırma", u"Bağımsız bölüme yeni aidat veya borç işlendiğinde haber verir.",
     u"İlgili ev sahibi ve kiracı panel hesapları", CatalogMode::Automatic, u"receipt_long"},
    {u"Borç hatırlatması",
     u"Yönetici, seçtiği yapı ve borç ölçütlerine göre güvenli hatırlatma gönderir.",
     u"Açık borcu bulunan seçili sakinler", CatalogMode::ManagerAction, u"notification_important"},
    {u"Yeni duyuru", u"Bir duyuru yayımlandığı anda hedef yapıdaki sakinlere iletilir.",
     u"Duyurunun hedeflediği yapı sakinleri", CatalogMode::Automatic, u"campaign"},
    {u"Yeni sakin talebi",
     u"Sakin yeni talep açtığında yönetim ekibinin inceleme kuyruğunu günceller.",
     u"Tenant yönetim ekibi", CatalogMode::Automatic, u"support_agent"},
    {u"Talep durumu ve yeni mesaj",
     u"Talep ilerlediğinde veya konuşmaya mesaj eklendiğinde karşı tarafı bilgilendirir.",
     u"Talebi açan sakin ve ilgili yönetim personeli", CatalogMode::Automatic, u"forum"},
    {u"Yeni ödeme/dekont bildirimi",
     u"Sakin ödeme bildirdiğinde finans ekibine inceleme gerektiğini gösterir.",
     u"Yetkili tenant yönetim ekibi", CatalogMode::Automatic, u"payments"},
    {u"Ödeme onayı veya reddi",
     u"İnceleme sonucunu ve varsa ret gerekçesini ödeme sahibine iletir.",
     u"Ödemeyi bildiren sakin", CatalogMode::Automatic, u"verified"},
    {u"Ödeme düzenleme talebi",
     u"Sakin kayıt düzeltmesi istediğinde yöneticiye; karar verildiğinde sakine haber verir.",
     u"Yetkili yönetim ekibi ve talep sahibi", CatalogMode::Automatic, u"edit_note"},
    {u"Hesap güvenliği",
     u"Şifre değişikliği, şifre sıfırlama ve yeni bildirim cihazı kaydını bildirir.",
     u"İşlem yapılan hesabın sahibi", CatalogMode::Automatic, u"security"},
    {u"Özel yönetici bildirimi",
     u"Yönetici serbest başlık ve içerikle hedef kitleye özel bildirim hazırlar.",
     u"Seçili kişi, tüm sakinler, yönetim ekibi veya tenant içindeki herkes", CatalogMode::Custom,
     u"edit_notifications"},
};

QString catalogModeLabel(CatalogMode mode)
{
    switch (mode) {
    case CatalogMode::Automatic:
        return u"TAM OTOMATİK"_s;
    case CatalogMode::ManagerAction:
        return u"YÖNETİCİ AKSİYONU"_s;
    case CatalogMode::Custom:
        return u"ÖZEL GÖNDERİM"_s;
    }
    return {};
}

QColor catalogModeColor(const QWidget* context, CatalogMode mode)
{
    switch (mode) {
    case CatalogMode::Automatic:
        return QColor::fromRgba(0xFF17894A);
    case CatalogMode::ManagerAction:
        return QColor::fromRgba(0xFFC47A12);
    case CatalogMode::Custom:
        return velmoraTokens(context).accent;
    }
    return {};
}

// The tile's and the pill's fill: the mode colour at 12 %.
constexpr qreal kCatalogBadgeTint = 0.12;

// A tile or pill in the mode colour at 12 %, with an icon or a label of that colour.
class CatalogModeBadge final : public QWidget {
public:
    CatalogModeBadge(CatalogMode mode, QString icon, QString label)
        : m_mode(mode)
        , m_icon(std::move(icon))
        , m_label(std::move(label))
    {
        if (m_label.isEmpty()) {
            setFixedSize(44, 44);
        } else {
            setFixedSize(QFontMetrics(labelFont()).horizontalAdvance(m_label) + 20, 24);
            setAccessibleName(m_label);
        }
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QColor color = catalogModeColor(this, m_mode);
        painter.setPen(Qt::NoPen);
        painter.setBrush(withOpacity(color, kCatalogBadgeTint));
        const qreal radius = m_label.isEmpty() ? 13 : height() / 2.0;
        painter.drawRoundedRect(QRectF(rect()), radius, radius);
        if (m_label.isEmpty()) {
            paintMaterialIcon(painter, QRectF(rect()).adjusted(11, 11, -11, -11), m_icon, color,
                              22);
            return;
        }
        // The mode colour stays the pill's tint; its label takes the shade of it that reads at
        // 4.5:1 on the tint, as every pill's does.
        painter.setPen(readableOnFill(color, withOpacity(color, kCatalogBadgeTint), this));
        painter.setFont(labelFont());
        painter.drawText(rect(), Qt::AlignCenter, m_label);
    }

private:
    QFont labelFont() const { return fontWithPixelSize(font(), 11, QFont::Black); }

    CatalogMode m_mode;
    QString m_icon;
    QString m_label;
};

QWidget* catalogRuleCard(const CatalogRule& rule, int index)
{
    auto* card = new GlassSurface(18, 20);
    card->setObjectName(u"catalogRule-"_s + QString::number(index));
    auto* column = static_cast<QVBoxLayout*>(card->layout());
    column->setSpacing(10);
    auto* top = new QHBoxLayout();
    top->addWidget(new CatalogModeBadge(rule.mode, rule.icon.toString(), {}));
    top->addStretch(1);
    top->addWidget(new CatalogModeBadge(rule.mode, {}, catalogModeLabel(rule.mode)), 0,
                   Qt::AlignTop);
    column->addLayout(top);
    auto* title =
        new TokenLabel(rule.title.toString(), TokenLabel::Role::Primary, 16, QFont::Black);
    title->setObjectName(u"catalogRuleTitle"_s);
    title->setWordWrap(true);
    column->addWidget(title);
    auto* text =
        new TokenLabel(rule.description.toString(), TokenLabel::Role::Muted, 13, QFont::Normal);
    text->setWordWrap(true);
    column->addWidget(text);
    auto* audience = new QHBoxLayout();
    audience->setSpacing(8);
    audience->addWidget(new MaterialIconView(u"groups"_s, 18, TokenLabel::Role::Accent), 0,
                        Qt::AlignTop);
    auto* who =
        new TokenLabel(rule.audience.toString(), TokenLabel::Role::Primary, 13, QFont::Bold);
    who->setWordWrap(true);
    audience->addWidget(who, 1);
    column->addLayout(audience);
    column->addStretch(1);
    return card;
}

} // namespace

NotificationCatalogPage::NotificationCatalogPage(std::function<void()> onCustom, QWidget* parent)
    : QWidget(parent)
    , m_onCustom(std::move(onCustom))
{
    setObjectName(u"notificationCatalogPage"_s);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    outer->addWidget(scroll);
    auto* content = new QWidget();
    setTransparentScrollPage(scroll, content);
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(4, 16, 4, 24);
    column->setSpacing(16);

    auto* header = new GlassSurface(20, 22);
    header->setObjectName(u"catalogHeader"_s);
    m_header = header;
    m_headerRow = new QBoxLayout(QBoxLayout::LeftToRight);
    m_headerRow->setSpacing(16);
    auto* texts = new QVBoxLayout();
    texts->setSpacing(6);
    texts->addWidget(new TokenLabel(u"Bildirim sistemi haritası"_s, TokenLabel::Role::Primary, 22,
                                    QFont::Black));
    auto* intro = new TokenLabel(
        u"Hangi olayın otomatik çalıştığını, hangi bildirimin yönetici aksiyonu istediğini ve "
        u"kime ulaştığını buradan görebilirsiniz."_s,
        TokenLabel::Role::Muted, 14, QFont::Normal);
    intro->setWordWrap(true);
    texts->addWidget(intro);
    m_headerRow->addLayout(texts, 1);
    auto* custom = new AppButton(
        u"Özel bildirim oluştur"_s,
        [this] {
            if (m_onCustom)
                m_onCustom();
        },
        u"add_alert"_s);
    custom->setObjectName(u"customNotificationButton"_s);
    m_custom = custom;
    m_headerRow->addWidget(custom, 0, Qt::AlignVCenter);
    static_cast<QVBoxLayout*>(header->layout())->addLayout(m_headerRow);
    column->addWidget(header);

    auto* chips = new QHBoxLayout();
    chips->setSpacing(8);
    const QList<std::tuple<QString, std::optional<Mode>, QString, QString>> chipRows{
        {u"Tümü"_s, std::nullopt, u"grid_view"_s, u"catalogFilterAll"_s},
        {u"Tam otomatik"_s, Mode::Automatic, u"bolt"_s, u"catalogFilterAutomatic"_s},
        {u"Yönetici aksiyonu"_s, Mode::ManagerAction, u"touch_app"_s, u"catalogFilterManager"_s},
        {u"Özel gönderim"_s, Mode::Custom, u"tune"_s, u"catalogFilterCustom"_s}};
    for (const auto& [label, mode, icon, name] : chipRows) {
        auto* chip = new ChoicePill(label, ChoicePill::Kind::View, icon);
        chip->setObjectName(name);
        connect(chip, &ChoicePill::clicked, this, [this, mode = mode] { setFilter(mode); });
        chips->addWidget(chip);
        m_chips.append({mode, chip});
    }
    chips->addStretch(1);
    column->addLayout(chips);

    m_cards = new QWidget();
    m_cards->setObjectName(u"catalogCards"_s);
    m_grid = new QGridLayout(m_cards);
    m_grid->setContentsMargins(0, 0, 0, 0);
    m_grid->setSpacing(kCatalogSpacing);
    int index = 0;
    for (const CatalogRule& rule : kCatalogRules)
        m_ruleCards.append({rule.mode, catalogRuleCard(rule, index++)});
    for (const auto& [mode, card] : std::as_const(m_ruleCards))
        card->setParent(m_cards);
    column->addWidget(m_cards);
    // The header and the cards follow their own widths, not the page's: the list's margins and
    // its scroll bar come off the page's.
    m_header->installEventFilter(this);
    m_cards->installEventFilter(this);

    auto* layers = new GlassSurface(18, 20);
    auto* layersRow = new QHBoxLayout();
    layersRow->setSpacing(12);
    layersRow->addWidget(new MaterialIconView(u"layers"_s, 22, TokenLabel::Role::Accent), 0,
                         Qt::AlignTop);
    auto* layersText = new TokenLabel(
        u"Teslim katmanları: Her bildirim önce kalıcı uygulama içi gelen kutusuna yazılır. "
        u"Kullanıcının tercihi ve kayıtlı cihazına göre Android, iOS veya web push eklenir; "
        u"ilgili iş akışlarında güvenli e-posta özeti de gönderilir. Push çalışmasa bile "
        u"bildirim kaybolmaz."_s,
        TokenLabel::Role::Muted, 13, QFont::Normal);
    layersText->setWordWrap(true);
    layersRow->addWidget(layersText, 1);
    static_cast<QVBoxLayout*>(layers->layout())->addLayout(layersRow);
    column->addWidget(layers);
    column->addStretch(1);

    setFilter(std::nullopt);
}

void NotificationCatalogPage::setFilter(std::optional<Mode> mode)
{
    m_filter = mode;
    for (const auto& [chipMode, chip] : std::as_const(m_chips)) {
        chip->setCheckable(true);
        chip->setChecked(chipMode == m_filter);
    }
    m_columns = 0; // lay the shown cards out again
    layoutCards();
}

int NotificationCatalogPage::shownCards() const
{
    int shown = 0;
    for (const auto& [mode, card] : m_ruleCards) {
        if (!m_filter || mode == *m_filter)
            ++shown;
    }
    return shown;
}

bool NotificationCatalogPage::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Resize) {
        if (watched == m_header) {
            // Narrower, the button stands below the texts over the panel's width.
            const bool inOneRow = m_header->width() >= kCatalogHeaderRowWidth;
            m_headerRow->setDirection(inOneRow ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
            m_custom->setExpand(!inOneRow);
        } else if (watched == m_cards) {
            layoutCards();
        }
    }
    return QWidget::eventFilter(watched, event);
}

void NotificationCatalogPage::layoutCards()
{
    const int columns = communication_rules::catalogColumns(m_cards->width());
    if (columns == m_columns)
        return;
    m_columns = columns;
    while (QLayoutItem* item = m_grid->takeAt(0))
        delete item;
    for (int c = 0; c < 3; ++c)
        m_grid->setColumnStretch(c, c < columns ? 1 : 0);
    int shown = 0;
    for (const auto& [mode, card] : std::as_const(m_ruleCards)) {
        const bool visible = !m_filter || mode == *m_filter;
        card->setVisible(visible);
        if (!visible)
            continue;
        m_grid->addWidget(card, shown / columns, shown % columns);
        ++shown;
    }
}

} // namespace velmora

#include "moc_notification_catalog_page.cpp"
