/*
 * Shows a fixed table of notification rules as a grid of cards, between a header with a button and
 * a note on delivery. The table is compiled in, so the page loads nothing. Every filter choice
 * goes through setFilter(), which stores the mode, marks the matching chip and gives the grid the
 * places of the rules that pass; the grid then has catalogRuleCard() build them. The constructor
 * ends with such a call to show the first cards. The header rearranges itself by its own width
 * through eventFilter(), and its button runs the callback given at construction.
 */
#include "features/tenant/communication/presentation/notification_catalog_page.h"

#include "features/tenant/communication/domain/communication_rules.h"
#include "shared/kit/choice_pill.h"
#include "shared/kit/status_chip.h"
#include "shared/theme/hues.h"
#include "shared/theme/velmora_tokens.h"
#include "shared/widgets/accent_icon_tile.h"
#include "shared/widgets/app_button.h"
#include "shared/widgets/card_grid.h"
#include "shared/widgets/glass_surface.h"
#include "shared/widgets/material_icon_view.h"
#include "shared/widgets/token_label.h"
#include "shared/widgets/transparent_scroll_page.h"

#include <iterator>
#include <QEvent>
#include <QHBoxLayout>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace velmora {

namespace {

using CatalogMode = NotificationCatalogPage::Mode;

constexpr int kCatalogSpacing = 14;
// The header width, in pixels, from which texts and button share a row: at 760 they do, at 759 the
// button moves below.
constexpr int kCatalogHeaderRowWidth = 760;

// The views point at string literals, which live as long as the program, so the table can be
// constexpr; QStrings are made only when a card is built.
struct CatalogRule {
    QStringView title;
    QStringView description;
    QStringView audience;
    CatalogMode mode;
    QStringView icon;
};

// The order is the order on screen. A rule's place also goes into its card's object name, so
// inserting a rule in the middle renames the cards after it.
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

// The switch has no default, so a compiler that warns about unhandled enumerators points here when
// a mode is added. The last return is reached only by a value outside the enum.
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

// `context` is read only for Custom, whose accent comes from the theme tokens of that widget. For
// the other two modes it may be null, which catalogModeChip() makes use of.
QColor catalogModeColor(const QWidget* context, CatalogMode mode)
{
    switch (mode) {
    case CatalogMode::Automatic:
        return QColor::fromRgba(hues::kForest650);
    case CatalogMode::ManagerAction:
        return QColor::fromRgba(hues::kOchre550);
    case CatalogMode::Custom:
        return velmoraTokens(context).accent;
    }
    return {};
}

// The mode's label as a pill in the mode colour.
StatusChip* catalogModeChip(CatalogMode mode)
{
    const QString label = catalogModeLabel(mode);
    // The custom send's accent follows the theme; the other two are fixed colours.
    if (mode == CatalogMode::Custom)
        return new StatusChip(label, StatusTone::danger);
    // Custom has returned above, so the null context is never used for a token lookup.
    return new StatusChip(label, catalogModeColor(nullptr, mode));
}

// `index` is the rule's place in kCatalogRules, not among the cards shown, so a card has the same
// object name under each filter: the custom rule is "catalogRule-9" even when it stands alone.
QWidget* catalogRuleCard(const CatalogRule& rule, int index)
{
    auto* card = new GlassSurface(18, 20);
    card->setObjectName(u"catalogRule-"_s + QString::number(index));
    auto* column = static_cast<QVBoxLayout*>(card->layout());
    column->setSpacing(10);
    auto* top = new QHBoxLayout();
    auto* tile = new AccentIconTile(rule.icon.toString(), {44, 13, 22, false});
    const CatalogMode mode = rule.mode;
    // The colour is passed as a function of the widget, so that the accent can be looked up on the
    // tile itself; a colour computed here would have no widget to take the theme from.
    tile->setTint([mode](const QWidget* on) { return catalogModeColor(on, mode); }, 0.12);
    top->addWidget(tile);
    top->addStretch(1);
    top->addWidget(catalogModeChip(rule.mode), 0, Qt::AlignTop);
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
    // Held at the top so that the icon stays beside the first line when the audience text wraps.
    audience->addWidget(new MaterialIconView(u"groups"_s, 18, TokenLabel::Role::Accent), 0,
                        Qt::AlignTop);
    auto* who =
        new TokenLabel(rule.audience.toString(), TokenLabel::Role::Primary, 13, QFont::Bold);
    who->setWordWrap(true);
    audience->addWidget(who, 1);
    column->addLayout(audience);
    // Takes up spare height, so the contents stay at the top of a card that is made taller than it
    // needs.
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
    // Makes the content follow the width of the view, which is what lets the texts wrap and the
    // grid change its columns.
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
    // Kept as a member because eventFilter() turns its direction when the header gets narrow or
    // wide.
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
            // Calling an empty std::function throws, so a page built without a callback has a
            // button that does nothing.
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
    // A chip without a mode stands for no filter, the same value m_filter has when every rule is
    // shown.
    const QList<std::tuple<QString, std::optional<Mode>, QString, QString>> chipRows{
        {u"Tümü"_s, std::nullopt, u"grid_view"_s, u"catalogFilterAll"_s},
        {u"Tam otomatik"_s, Mode::Automatic, u"bolt"_s, u"catalogFilterAutomatic"_s},
        {u"Yönetici aksiyonu"_s, Mode::ManagerAction, u"touch_app"_s, u"catalogFilterManager"_s},
        {u"Özel gönderim"_s, Mode::Custom, u"tune"_s, u"catalogFilterCustom"_s}};
    for (const auto& [label, mode, icon, name] : chipRows) {
        auto* chip = new ChoicePill(label, ChoicePill::Kind::View, icon);
        chip->setObjectName(name);
        // The mode is copied into the lambda, which outlives both the loop and chipRows.
        connect(chip, &ChoicePill::clicked, this, [this, mode = mode] { setFilter(mode); });
        chips->addWidget(chip);
        m_chips.append({mode, chip});
    }
    chips->addStretch(1);
    column->addLayout(chips);

    // The widths at which the column count changes belong to the domain rules; here they are only
    // turned into the grid's own type.
    QList<CardGrid::Step> steps;
    for (const auto& [fromWidth, columns] : communication_rules::catalogColumnSteps())
        steps.append({fromWidth, columns});
    // The cards follow their own width, not the page's: the list's margins and its scroll bar
    // come off the page's.
    m_cards = new CardGrid(steps, kCatalogSpacing);
    m_cards->setObjectName(u"catalogCards"_s);
    column->addWidget(m_cards);
    // So does the header.
    m_header->installEventFilter(this);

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

    // Has to come after the chips and the grid exist. m_filter is already empty, but without this
    // call the grid would have no cards and no chip would be checked.
    setFilter(std::nullopt);
}

void NotificationCatalogPage::setFilter(std::optional<Mode> mode)
{
    m_filter = mode;
    for (const auto& [chipMode, chip] : std::as_const(m_chips)) {
        // Comes before setChecked() because a Qt button ignores that call while it is not
        // checkable.
        chip->setCheckable(true);
        // Set on every chip at each call, so clicking the chip already active leaves it checked.
        // Two empty optionals compare equal, which is how "Tümü" is marked when there is no
        // filter.
        chip->setChecked(chipMode == m_filter);
    }
    // The rules that pass, by their places in the catalogue.
    QList<int> shown;
    // Automatic gives places 0 and 2 to 8, ManagerAction gives 1, Custom gives 9, and no filter
    // gives all ten.
    for (int index = 0; index < int(std::size(kCatalogRules)); ++index) {
        if (!m_filter || kCatalogRules[index].mode == *m_filter)
            shown.append(index);
    }
    // Translates a card's place in the grid into a place in the table: under ManagerAction, card 0
    // is shown.at(0), which is rule 1. The list is captured by value since the grid may call this
    // after setFilter() has returned.
    m_cards->setItems({.count = int(shown.size()), .make = [shown](int index) {
                           return catalogRuleCard(kCatalogRules[shown.at(index)], shown.at(index));
                       }});
}

int NotificationCatalogPage::columns() const
{
    return m_cards->columns();
}

int NotificationCatalogPage::shownCards() const
{
    return m_cards->count();
}

// Watches the header's resizes. The header already has its new width when the event arrives, so
// width() can be read directly.
bool NotificationCatalogPage::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Resize && watched == m_header) {
        // Narrower, the button stands below the texts over the panel's width.
        const bool inOneRow = m_header->width() >= kCatalogHeaderRowWidth;
        m_headerRow->setDirection(inOneRow ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
        m_custom->setExpand(!inOneRow);
    }
    // The event is only observed, not consumed: returning true for a resize would keep it from the
    // header.
    return QWidget::eventFilter(watched, event);
}

} // namespace velmora

#include "moc_notification_catalog_page.cpp"
