/*
 * Lays out the building blocks of the management pages on one scrolling page, filled with made-up
 * data and calling no service. The constructor places what the section methods return in a
 * two-column grid and puts the whole over the mesh background. The metric cards and the units
 * table both draw on sampleUnits(), which gives the same list at each call, while the other
 * sections use fixed values. Each method builds new widgets without a parent, and the layout or
 * section that receives them takes them over.
 */
#include "tenant_kit_page.h"

#include "features/tenant/register/domain/property_labels.h"
#include "features/tenant/register/presentation/property_type_icon.h"
#include "shared/errors/tenant_api_message.h"
#include "shared/format/balance_label.h"
#include "shared/format/date_formats.h"
#include "shared/format/status_tone.h"
#include "shared/kit/balance_text.h"
#include "shared/kit/status_chip.h"
#include "shared/kit/tenant_empty_state.h"
#include "shared/kit/tenant_error_text.h"
#include "shared/kit/tenant_metric_card.h"
#include "shared/kit/tenant_page_header.h"
#include "shared/kit/tenant_section.h"
#include "shared/kit/tenant_table.h"
#include "shared/kit/tenant_table_view.h"
#include "shared/theme/velmora_tokens.h"
#include "shared/widgets/date_range_control.h"
#include "shared/widgets/mesh_background.h"
#include "shared/widgets/status_tone_color.h"
#include "shared/widgets/token_label.h"

#include <array>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace velmora::gallery {

namespace {

// One made-up unit, from which unitRow() makes a table row. An empty lastPayment means that no
// payment is known.
struct SampleUnit {
    QString block;
    int number;
    QString unitType;
    QString person;
    QString relation;
    int area;
    Money dues;
    Money balance;
    std::optional<QDateTime> lastPayment;
};

// Derives 30 units from the index alone, with no random part. The lists have different lengths, 15
// people, 3 relations and 12 balances, so their combinations vary from row to row.
QList<SampleUnit> sampleUnits()
{
    static const std::array people{u"Ayşe Yılmaz"_s,   u"Mehmet Demir"_s, u"Zeynep Kaya"_s,
                                   u"Mustafa Çelik"_s, u"Elif Şahin"_s,   u"Ahmet Yıldız"_s,
                                   u"Fatma Öztürk"_s,  u"Emre Aydın"_s,   u"Selin Arslan"_s,
                                   u"Burak Doğan"_s,   u"Gizem Koç"_s,    u"Onur Kurt"_s,
                                   u"Derya Özdemir"_s, u"Can Aksoy"_s,    u"Buse Polat"_s};
    static const std::array relations{u"OWNER_OCCUPIED"_s, u"TENANT"_s, u"OWNER"_s};
    // Debts, credits and closed balances in kuruş, the way a real site's ledger mixes them.
    static const std::array<qint64, 12> balances{0,       185000, -45000, 0, 1240075, 92550,
                                                 -120000, 0,      365000, 0, -8000,   277525};
    QList<SampleUnit> units;
    for (int i = 0; i < 30; ++i) {
        // Ten units to a block: index 23 gives block C and, further down, number 4.
        const QString block = QString(QChar(u'A' + i / 10));
        // True for indexes 0, 10 and 20, so the first unit of each block is a shop: A-1, B-1 and
        // C-1.
        const bool shop = i % 10 == 0;
        const Money balance = Money::fromKurus(balances.at(std::size_t(i) % balances.size()));
        std::optional<QDateTime> lastPayment;
        // Indexes 3, 10, 17 and 24 stay without a payment. For the others the minus applies before
        // the remainder, which keeps its sign, so the day goes back 0 to 65 days: index 15 gives
        // -75 % 70 = -5, five days before the first of March. The minute reaches 44 at most, so
        // the time is valid.
        if (i % 7 != 3)
            lastPayment = QDateTime(QDate(2026, 3, 1).addDays(-(i * 5) % 70), QTime(10, 15 + i));
        // Shops have one fixed area and dues; flats step through four sizes. Index 23 has 23 % 4 =
        // 3, which gives 95 + 60 = 155 m² and 145000 + 45000 = 190000 kuruş, or 1,900 lira.
        units.append(
            {block, i % 10 + 1, shop ? u"SHOP"_s : u"APARTMENT"_s,
             people.at(std::size_t(i) % people.size()),
             relations.at(std::size_t(i) % relations.size()), shop ? 62 : 95 + (i % 4) * 20,
             Money::fromKurus(shop ? 240000 : 145000 + (i % 4) * 15000), balance, lastPayment});
    }
    return units;
}

// The cells must stay in the order of the columns in unitsSection(), since they are matched by
// position.
TenantTableRow unitRow(const SampleUnit& unit)
{
    const StatusTone tone = balanceTone(unit.balance);
    // Strictly more than 5,000 lira. Among the sample balances only 1240075 kuruş passes, which
    // indexes 4, 16 and 28 have.
    const bool followed = unit.balance > Money::fromKurus(500000);
    const int sign = unit.balance.sign();
    // The large debt is tested first because its sign is positive too and would otherwise read as
    // an ordinary debt. The tone below follows the same order, so text and colour stay in step.
    const QString state = followed   ? u"Takipte"_s
                          : sign > 0 ? u"Borçlu"_s
                          : sign < 0 ? u"Avanslı"_s
                                     : u"Güncel"_s;
    const StatusTone stateTone = followed   ? StatusTone::danger
                                 : sign > 0 ? StatusTone::warning
                                 : sign < 0 ? StatusTone::positive
                                            : StatusTone::neutral;
    // The balance cell takes its tone from balanceTone(), the state chip from the choice above.
    // Person and relation go into one arg() call, which fills both places at once, so a percent
    // sign in a name is not taken for a place.
    return {
        {.text = u"%1-%2"_s.arg(unit.block).arg(unit.number), .icon = u"door_front"_s},
        {u"%1 Blok"_s.arg(unit.block)},
        {unitTypeLabel(unit.unitType)},
        {u"%1 · %2"_s.arg(unit.person, relationTypeLabel(unit.relation))},
        {u"%1 m²"_s.arg(unit.area)},
        {unit.dues.toDisplayText()},
        {.text = balanceLabel(unit.balance), .tone = tone},
        {.text = state, .tone = stateTone, .chip = true},
        {formatDay(unit.lastPayment)},
    };
}

// Sets the widgets side by side in one line that does not break; the stretch at the end keeps them
// at the left in their own width. The row becomes the parent of the widgets it is given.
QWidget* wrapRow(std::initializer_list<QWidget*> widgets, int spacing)
{
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);
    for (QWidget* widget : widgets)
        layout->addWidget(widget);
    layout->addStretch();
    return row;
}

} // namespace

TenantKitPage::TenantKitPage(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(u"tenantKitGallery"_s);
    setWindowTitle(u"Velmora yönetim sayfası bileşenleri"_s);
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);

    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);
    grid->setContentsMargins(32, 28, 32, 32);
    grid->setHorizontalSpacing(24);
    grid->setVerticalSpacing(24);
    grid->addWidget(header(), 0, 0, 1, 2);
    // The cards sit straight on the page, which leaves room for their shadows.
    grid->addLayout(metrics(), 1, 0, 1, 2);
    // Spans rows 2 and 3, so the tall table stands beside both the chips and the property types.
    grid->addWidget(unitsSection(), 2, 0, 2, 1);
    grid->addWidget(chipsSection(), 2, 1);
    grid->addWidget(propertyTypesSection(), 3, 1);
    grid->addWidget(narrowHeaderSection(), 4, 0);
    grid->addLayout(emptyAndErrorColumn(), 4, 1);
    // The left column gets five parts of the spare width to the right column's three.
    grid->setColumnStretch(0, 5);
    grid->setColumnStretch(1, 3);
    // Row 5 holds nothing; it takes the spare height, so the sections are not pulled apart on a
    // tall window.
    grid->setRowStretch(5, 1);

    auto* scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->viewport()->setAutoFillBackground(false);
    // Must come before the background is switched off below, because QScrollArea::setWidget()
    // switches it on.
    scroll->setWidget(page);
    // The scroll area fills its page with the window colour; the mesh shows through instead.
    page->setAutoFillBackground(false);
    root->addWidget(new MeshBackground(scroll, this));
}

// The full header, with an action, a refresh button and a date range as trailing widget. The
// callbacks are empty, so pressing the buttons changes nothing on the page.
QWidget* TenantKitPage::header()
{
    auto* period =
        new DateRangeControl(u"Dönem"_s, DateRange{QDate(2026, 3, 1), QDate(2026, 3, 31)});
    return new TenantPageHeader({
        .title = u"Yönetilen yapılar"_s,
        .subtitle = u"Yeşil Vadi Sitesi'nin bağımsız bölümleri, sakinleri ve bakiyeleri."_s,
        .actionLabel = u"Yapı ekle"_s,
        .actionIcon = u"add_business"_s,
        .onAction = [] {},
        .onRefresh = [] {},
        .trailing = period,
    });
}

// The first and third cards are computed from the sample units; the other two show fixed values.
QLayout* TenantKitPage::metrics()
{
    const QList<SampleUnit> units = sampleUnits();
    Money debt;
    int debtors = 0;
    for (const SampleUnit& unit : units) {
        // Only positive balances count as debt, so credits do not lower the total. Each full round
        // of the 12 balances has five debts, and the 30 units make two rounds and six more: 5 + 5
        // + 3 = 13 debtors, who owe 5837925 kuruş or 58,379.25 lira.
        if (unit.balance.sign() > 0) {
            debt += unit.balance;
            ++debtors;
        }
    }
    constexpr qreal width = 280;
    auto* row = new QHBoxLayout;
    row->setSpacing(16);
    row->addWidget(new TenantMetricCard(u"Toplam açık borç"_s, debt.toDisplayText(),
                                        u"account_balance_wallet"_s, width));
    row->addWidget(new TenantMetricCard(u"Mart ayı tahsilatı"_s,
                                        Money::fromKurus(14825060).toCompactDisplayText(),
                                        u"payments"_s, width));
    row->addWidget(new TenantMetricCard(u"Borçlu bağımsız bölüm"_s,
                                        u"%1 / %2"_s.arg(debtors).arg(units.size()), u"apartment"_s,
                                        width));
    row->addWidget(new TenantMetricCard(u"Bekleyen ödeme bildirimi ve açık talepler"_s, u"7"_s,
                                        u"pending_actions"_s, width));
    // Takes the spare width, so the cards stay together at the left.
    row->addStretch();
    return row;
}

// Turns each sample unit into a row and sets the table in a section with a chip beside its title.
QWidget* TenantKitPage::unitsSection()
{
    QList<TenantTableRow> rows;
    for (const SampleUnit& unit : sampleUnits())
        rows.append(unitRow(unit));
    // The nine columns pair with the nine cells of unitRow(); a column added or moved here has to
    // be changed there as well. Area, dues and balance are aligned right so that their digits can
    // be compared down the column.
    auto* table = new TenantTable({{u"Bölüm"_s},
                                   {u"Blok"_s},
                                   {u"Tip"_s},
                                   {u"Malik / Sakin"_s},
                                   {u"Alan"_s, Qt::AlignRight},
                                   {u"Aylık aidat"_s, Qt::AlignRight},
                                   {u"Bakiye"_s, Qt::AlignRight},
                                   {u"Durum"_s},
                                   {u"Son ödeme"_s}},
                                  rows);
    table->view()->setAccessibleName(u"Bağımsız bölümler"_s);
    // Fewer than the 30 rows, so the table shows its scrolling and does not stretch the page.
    table->view()->setMaximumVisibleRows(8);
    return new TenantSection(u"Bağımsız bölümler"_s,
                             u"30 bölüm · bakiyeler bugünkü kayıtlara göre"_s, table,
                             new StatusChip(u"12 borçlu"_s, StatusTone::danger, u"warning"_s));
}

QWidget* TenantKitPage::chipsSection()
{
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);
    // The four tones without an icon first, then the same four in the same order with one, so the
    // two rows can be compared chip by chip.
    column->addWidget(wrapRow({new StatusChip(u"Taslak"_s, StatusTone::neutral),
                               new StatusChip(u"Ödendi"_s, StatusTone::positive),
                               new StatusChip(u"Vadesi yaklaşıyor"_s, StatusTone::warning),
                               new StatusChip(u"Gecikmiş"_s, StatusTone::danger)},
                              8));
    column->addWidget(
        wrapRow({new StatusChip(u"Beklemede"_s, StatusTone::neutral, u"schedule"_s),
                 new StatusChip(u"Onaylandı"_s, StatusTone::positive, u"check_circle"_s),
                 new StatusChip(u"İnceleniyor"_s, StatusTone::warning, u"hourglass_top"_s),
                 new StatusChip(u"Reddedildi"_s, StatusTone::danger, u"cancel"_s)},
                8));
    auto* balances = new QWidget;
    auto* balanceColumn = new QVBoxLayout(balances);
    balanceColumn->setContentsMargins(0, 6, 0, 0);
    balanceColumn->setSpacing(6);
    // One debt, one credit and one closed balance: 1,850 lira owed, 450 lira in advance, and zero,
    // which covers the three signs.
    for (const qint64 kurus : {185000, -45000, 0})
        balanceColumn->addWidget(new BalanceText(Money::fromKurus(kurus)));
    column->addWidget(balances);
    return new TenantSection(u"Durumlar ve bakiyeler"_s,
                             u"Dört ton: nötr, olumlu, uyarı, tehlike"_s, body);
}

QWidget* TenantKitPage::propertyTypesSection()
{
    auto* body = new QWidget;
    auto* grid = new QGridLayout(body);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(8);
    // The last value repeats the first in lower case, to show what the icon and label lookups make
    // of a different spelling.
    const std::array types{u"APARTMENT"_s, u"SITE"_s,       u"RESIDENCE"_s,    u"BUSINESS_CENTER"_s,
                           u"MIXED_USE"_s, u"VILLA_SITE"_s, u"MASS_HOUSING"_s, u"apartment"_s};
    // Read once while the page is built. The icons are drawn into pixmaps with it, so they keep
    // this colour if the theme changes later.
    const QColor accent = velmoraTokens(this).accent;
    for (std::size_t i = 0; i < types.size(); ++i) {
        auto* icon = new QLabel;
        icon->setPixmap(propertyTypeIcon(types.at(i), accent, 22).pixmap(22, 22));
        auto* label = new TokenLabel(propertyTypeLabel(types.at(i)), TokenLabel::Role::Secondary,
                                     14, QFont::Medium);
        // Fills four rows downwards, then moves to the next pair of columns, icon and label. Index
        // 5 lands in row 1, with the icon in column 2 and the label in column 3.
        const int row = int(i % 4);
        const int column = int(i / 4) * 2;
        grid->addWidget(icon, row, column);
        grid->addWidget(label, row, column + 1);
    }
    // Columns 1 and 3 hold the labels; they share the spare width, so the icon columns stay
    // narrow.
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    return new TenantSection(u"Yapı tipleri"_s, {}, body);
}

// A header held in its refreshing state: nothing on this page ends it, so the state stays in view.
QWidget* TenantKitPage::narrowHeaderSection()
{
    auto* frame = new QWidget;
    auto* column = new QVBoxLayout(frame);
    column->setContentsMargins(0, 0, 0, 0);
    auto* narrow = new TenantPageHeader({
        .title = u"Aidat dönemleri"_s,
        .subtitle = u"Dar sayfada düğmeler başlığın altına geçer; yenileme sürerken düğme döner."_s,
        .actionLabel = u"Tahakkuk başlat"_s,
        .actionIcon = u"receipt_long"_s,
        .onAction = [] {},
        .onRefresh = [] {},
    });
    narrow->setRefreshing(true);
    // The limit is on the header and not on its frame, so it is kept narrow even when the grid
    // column is wider.
    narrow->setMaximumWidth(520);
    column->addWidget(narrow);
    return new TenantSection(u"Dar sayfa"_s, u"Yenileniyor"_s, frame);
}

// Stacks an empty state, an error text with a message and one without.
QLayout* TenantKitPage::emptyAndErrorColumn()
{
    auto* layout = new QVBoxLayout;
    // With no spacing the layout adds no gap of its own, so any room below the first error text
    // would come from the second one.
    layout->setSpacing(0);
    layout->addWidget(new TenantEmptyState(u"campaign"_s, u"Henüz duyuru yok"_s,
                                           u"Yayınladığınız duyurular sakinlerin uygulamasında ve "
                                           u"burada listelenir."_s));
    // The sentence a failed load shows when the service sent no message of its own.
    const QString failure =
        tenantApiMessage(std::make_exception_ptr(std::runtime_error("connection reset")));
    layout->addWidget(new TenantErrorText(failure));
    // Without a message the line takes no room: nothing shows below the first one.
    layout->addWidget(new TenantErrorText(std::nullopt));
    layout->addStretch();
    return layout;
}

} // namespace velmora::gallery

#include "moc_tenant_kit_page.cpp"
