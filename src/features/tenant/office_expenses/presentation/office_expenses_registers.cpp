/*
 * Builds the register sections of the page: offices, subscriptions, vehicles, vendors and fixed
 * assets. Each builder walks its list in m_load, turns every record into an OfficeRecordTile and
 * passes the tiles to emptyOr, which returns either a column of them or an empty state. Buttons
 * depend on two shared flags: m_arguments.canManage decides whether changing actions exist, and
 * m_archive whether a tile offers its normal actions or restoring. Both are read while building,
 * so a change of either shows only once the section is built again. Clicks lead on to showDialog,
 * the detail methods, archive or restore.
 */
#include "features/tenant/office_expenses/domain/company_operations_labels.h"
#include "features/tenant/office_expenses/domain/office_expense_rules.h"
#include "features/tenant/office_expenses/presentation/office_expenses_page.h"
#include "features/tenant/office_expenses/presentation/office_page_widgets.h"
#include "features/tenant/office_expenses/presentation/office_record_tile.h"
#include "shared/format/date_formats.h"
#include "shared/kit/tenant_empty_state.h"
#include "shared/widgets/outlined_button.h"
#include "shared/widgets/text_button.h"

#include <QMenu>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace velmora {

namespace oer = office_expense_rules;

namespace {

// Comparison is exact and case-sensitive, so "WATER" gives the drop while "water" or any unlisted
// type falls through to the generic receipt icon; a new type therefore still gets a tile, just
// without an icon of its own.
QString officeSubscriptionIcon(const QString& type)
{
    if (type == u"ELECTRICITY")
        return u"bolt"_s;
    if (type == u"WATER")
        return u"water_drop"_s;
    if (type == u"NATURAL_GAS")
        return u"local_fire_department"_s;
    if (type == u"INTERNET")
        return u"wifi"_s;
    if (type == u"PHONE")
        return u"call"_s;
    if (type == u"SOFTWARE")
        return u"apps"_s;
    return u"receipt_long"_s;
}

} // namespace

// Takes over the tiles, which arrive without a parent: adding them to the column makes them
// children of the returned widget. That widget has no parent either, so the caller has to place it
// in a layout. With `empty` true the tiles are not touched, which is why the builders here pass
// tiles.isEmpty() and never leave built tiles behind.
QWidget* OfficeExpensesPage::emptyOr(bool empty, const QString& icon, const QString& title,
                                     const QString& message, const QList<QWidget*>& tiles)
{
    if (empty) {
        auto* state = new TenantEmptyState(icon, title, message);
        state->setObjectName(u"officeEmpty"_s);
        return state;
    }
    auto* list = new QWidget;
    list->setObjectName(u"officeTiles"_s);
    auto* column = new QVBoxLayout(list);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);
    for (QWidget* tile : tiles)
        column->addWidget(tile);
    return list;
}

// Combines a tile's own actions with the archive or restore button. It owns `primary` from the
// call on: outside the archive it joins the row, in the archive it is deleted together with the
// buttons inside it. `primary` may be null, as for assets, and deleting null does nothing. A user
// who can't manage gets no button here, so an archived record then ends in an empty row.
QWidget* OfficeExpensesPage::recordAction(Section section, const QString& id, QWidget* primary)
{
    QList<QWidget*> parts;
    if (primary && !m_archive)
        parts << primary;
    else
        delete primary;
    if (m_arguments.canManage) {
        TextButton* button = m_archive ? officeIconButton(u"restore_from_trash"_s, u"Geri yükle"_s)
                                       : officeIconButton(u"archive"_s, u"Arşive kaldır"_s);
        button->setObjectName(m_archive ? u"officeRestore"_s : u"officeArchive"_s);
        // The click follows m_archive as it is at that moment, while the icon, tip and object name
        // were fixed when the button was built. The section and id are captured by value because
        // the record itself may be replaced by a later load.
        connect(button, &TextButton::clicked, this, [this, section, id] {
            if (m_archive)
                restore(section, id);
            else
                archive(section, id);
        });
        parts << button;
    }
    return officeRow(parts);
}

// Each tile's buttons are gathered first and then wrapped by recordAction. The detail button is
// there for every user; editing and rent need canManage, and rent also needs an office whose
// occupancyType is "RENTED".
QWidget* OfficeExpensesPage::offices()
{
    QList<QWidget*> tiles;
    for (const CompanyOfficeModel& office : m_load.value().offices) {
        const bool rented = office.occupancyType == u"RENTED";
        QList<QWidget*> buttons;
        auto* open = officeIconButton(u"open_in_new"_s, u"Ofis bilgileri ve giderleri"_s);
        open->setObjectName(u"officeDetailOpen"_s);
        // The office is captured by value, here and in the handlers below, because the loop's
        // reference points into the loaded data, and that may be replaced while the button still
        // exists.
        connect(open, &TextButton::clicked, this, [this, office] { officeDetail(office); });
        buttons << open;
        if (m_arguments.canManage) {
            auto* edit = officeIconButton(u"edit"_s, u"Ofisi düzenle"_s);
            edit->setObjectName(u"officeEdit"_s);
            connect(edit, &TextButton::clicked, this, [this, office] {
                showDialog(CompanyRecordKind::Office,
                           [office](RecordDialogInput& input) { input.office = office; });
            });
            buttons << edit;
            if (rented) {
                auto* rent = officeIconButton(u"payments"_s, u"Kira gideri kaydet"_s);
                rent->setObjectName(u"officeRent"_s);
                connect(rent, &TextButton::clicked, this, [this, office] {
                    // Rent has no record kind of its own: it opens the ordinary expense dialog
                    // with this office already set in the input.
                    showDialog(CompanyRecordKind::Expense,
                               [office](RecordDialogInput& input) { input.office = office; });
                });
                buttons << rent;
            }
        }
        QStringList details{office.isHeadquarters ? u"Merkez ofis"_s : u"Şube"_s,
                            rented ? u"Kiralık ofis"_s : u"Şirkete ait ofis"_s};
        // Rent is listed whenever an amount is present, whatever the occupancy type says; without
        // one the tile keeps just its two fixed details.
        if (office.monthlyRent)
            details << office.monthlyRent->toDisplayText() + u" / ay"_s;
        tiles << new OfficeRecordTile(u"apartment"_s, office.name,
                                      office.addressLine + u" · "_s + office.city, details,
                                      recordAction(Offices, office.id, officeRow(buttons)));
    }
    return emptyOr(tiles.isEmpty(), u"apartment"_s, u"Henüz şirket ofisi yok"_s,
                   u"Merkez veya şube ofisini ekleyerek kira ve faturaları doğru yere "
                   u"bağlayın."_s,
                   tiles);
}

// Works like offices(), with billing as the managing action: the bill dialog receives the whole
// subscription, so the new bill is tied to the tile it was opened from.
QWidget* OfficeExpensesPage::subscriptions()
{
    QList<QWidget*> tiles;
    for (const OfficeSubscriptionModel& subscription : m_load.value().subscriptions) {
        QList<QWidget*> buttons;
        auto* history = officeIconButton(u"history"_s, u"Abonelik bilgileri ve faturalar"_s);
        history->setObjectName(u"subscriptionDetailOpen"_s);
        connect(history, &TextButton::clicked, this,
                [this, subscription] { subscriptionDetail(subscription); });
        buttons << history;
        if (m_arguments.canManage) {
            auto* bill = new OutlinedButton(u"Aylık fatura"_s, u"playlist_add"_s);
            bill->setObjectName(u"subscriptionBill"_s);
            connect(bill, &OutlinedButton::clicked, this, [this, subscription] {
                showDialog(CompanyRecordKind::Bill, [subscription](RecordDialogInput& input) {
                    input.subscription = subscription;
                });
            });
            buttons << bill;
        }
        // The type and bill count always show, the count even at zero as "0 fatura". The last
        // amount and the automatic payment mark are added only when they apply, so the number of
        // details differs from tile to tile.
        QStringList details{subscriptionTypeLabel(subscription.subscriptionType),
                            QString::number(subscription.billCount) + u" fatura"_s};
        if (subscription.lastBillAmount)
            details << u"Son "_s + subscription.lastBillAmount->toDisplayText();
        if (subscription.automaticPayment)
            details << u"Otomatik ödeme"_s;
        // The office wins over the employee, and the company-wide text stands in when neither is
        // set. With no office and the employee "Ayşe", the owner reads "Ayşe"; with both set, the
        // employee is not shown on the tile.
        const QString owner = subscription.officeName.value_or(
            subscription.employeeName.value_or(u"Şirket geneli"_s));
        tiles << new OfficeRecordTile(
            officeSubscriptionIcon(subscription.subscriptionType), subscription.name,
            subscription.providerName + u" · "_s + owner, details,
            recordAction(Subscriptions, subscription.id, officeRow(buttons, 8)));
    }
    return emptyOr(tiles.isEmpty(), u"receipt_long"_s, u"Henüz abonelik yok"_s,
                   u"Elektrik, su, doğalgaz, internet, telefon veya yazılım kaydını bir kez "
                   u"oluşturun."_s,
                   tiles);
}

// Vehicles have more actions than fit beside a tile, so outside the archive they sit in a menu
// that carries its own archive entry. That is why recordAction is used only for the archive, where
// it supplies the restore button; using it in both cases would offer archiving twice.
QWidget* OfficeExpensesPage::vehicles()
{
    QList<QWidget*> tiles;
    for (const CompanyVehicleModel& vehicle : m_load.value().vehicles) {
        QWidget* trailing = nullptr;
        if (m_archive) {
            trailing = recordAction(Vehicles, vehicle.id, nullptr);
        } else {
            auto* menuButton = officeIconButton(u"more_vert"_s, u"Araç işlemi"_s);
            menuButton->setObjectName(u"vehicleMenu"_s);
            // Parented to its button, so the menu and its entries go when the tile is removed.
            auto* menu = new QMenu(menuButton);
            menu->setObjectName(u"vehicleMenuEntries"_s);
            connect(menu->addAction(u"Yakıt ve bakım geçmişi"_s), &QAction::triggered, this,
                    [this, vehicle] { vehicleDetail(vehicle); });
            // The history entry above stays available to everyone; the entries that record or
            // archive something are added only for managers.
            if (m_arguments.canManage) {
                connect(menu->addAction(u"Yakıt alımı kaydet"_s), &QAction::triggered, this,
                        [this, vehicle] {
                            showDialog(
                                CompanyRecordKind::Fuel,
                                [vehicle](RecordDialogInput& input) { input.vehicle = vehicle; });
                        });
                connect(menu->addAction(u"Bakım / onarım kaydet"_s), &QAction::triggered, this,
                        [this, vehicle] {
                            showDialog(
                                CompanyRecordKind::Maintenance,
                                [vehicle](RecordDialogInput& input) { input.vehicle = vehicle; });
                        });
                connect(menu->addAction(u"Arşive kaldır"_s), &QAction::triggered, this,
                        [this, id = vehicle.id] { archive(Vehicles, id); });
            }
            // popup() returns at once instead of waiting for a choice, so the entries act through
            // their own triggered handlers. The point (0, height) is the button's lower left
            // corner, which makes the menu open right beneath it.
            connect(menuButton, &TextButton::clicked, menu, [menu, menuButton] {
                menu->popup(menuButton->mapToGlobal(QPoint(0, menuButton->height())));
            });
            trailing = menuButton;
        }
        // Office and responsible employee each have their own fallback text, so these four details
        // are always present and keep their order. The oil status comes from the shared expense
        // rules rather than being worked out here.
        const QStringList details{vehicle.officeName.value_or(u"Şirket geneli"_s),
                                  vehicle.responsibleEmployeeName.value_or(u"Sorumlu atanmamış"_s),
                                  oer::oilStatus(vehicle),
                                  u"Yakıt "_s + vehicle.totalFuelCost.toDisplayText()};
        tiles << new OfficeRecordTile(u"directions_car"_s, vehicle.plate,
                                      vehicle.brand + u" "_s + vehicle.model + u" · "_s
                                          + QString::number(vehicle.currentKilometer) + u" km"_s,
                                      details, trailing);
    }
    return emptyOr(tiles.isEmpty(), u"directions_car"_s, u"Henüz araç kaydı yok"_s,
                   u"Şirket aracını ekleyin; kilometre, yakıt ve bakım geçmişini birlikte "
                   u"izleyin."_s,
                   tiles);
}

// Same pattern as the subscriptions: the contracts detail is open to all, and adding a contract
// needs canManage. The dialog is given the full vendor.
QWidget* OfficeExpensesPage::vendors()
{
    QList<QWidget*> tiles;
    for (const VendorModel& vendor : m_load.value().vendors) {
        QList<QWidget*> buttons;
        auto* history = officeIconButton(u"history"_s, u"Sözleşmeleri gör"_s);
        history->setObjectName(u"vendorDetailOpen"_s);
        connect(history, &TextButton::clicked, this, [this, vendor] { vendorDetail(vendor); });
        buttons << history;
        if (m_arguments.canManage) {
            auto* contract = new OutlinedButton(u"Sözleşme"_s, u"description"_s);
            contract->setObjectName(u"vendorContract"_s);
            connect(contract, &OutlinedButton::clicked, this, [this, vendor] {
                showDialog(CompanyRecordKind::VendorContract,
                           [vendor](RecordDialogInput& input) { input.vendor = vendor; });
            });
            buttons << contract;
        }
        // A contact is optional, so this list may stay empty; the category line, by contrast,
        // falls back to a general vendor text.
        QStringList details;
        if (vendor.contactName)
            details << *vendor.contactName;
        tiles << new OfficeRecordTile(u"storefront"_s, vendor.name,
                                      vendor.category.value_or(u"Genel tedarikçi"_s), details,
                                      recordAction(Vendors, vendor.id, officeRow(buttons, 8)));
    }
    return emptyOr(tiles.isEmpty(), u"storefront"_s, u"Henüz tedarikçi yok"_s,
                   u"Muhasebe, hukuk, bakım ve düzenli hizmet aldığınız firmaları buraya "
                   u"ekleyin."_s,
                   tiles);
}

// Assets have no detail view or further action here, hence the null `primary`: the tile itself
// carries what is known, and its only button is archive or restore, for managers.
QWidget* OfficeExpensesPage::assets()
{
    QList<QWidget*> tiles;
    for (const FixedAssetModel& asset : m_load.value().assets) {
        QStringList details;
        if (asset.purchaseAmount)
            details << asset.purchaseAmount->toDisplayText();
        if (asset.warrantyEnd)
            details << u"Garanti "_s + formatDay(*asset.warrantyEnd);
        // The code leads the title so that items with the same name can be told apart: code
        // "PC-07" and name "Laptop" give "PC-07 · Laptop".
        tiles << new OfficeRecordTile(u"inventory_2"_s, asset.assetCode + u" · "_s + asset.name,
                                      asset.category + u" · "_s
                                          + asset.officeName.value_or(u"Şirket geneli"_s),
                                      details, recordAction(Assets, asset.id, nullptr));
    }
    return emptyOr(tiles.isEmpty(), u"inventory_2"_s, u"Henüz demirbaş yok"_s,
                   u"Bilgisayar, mobilya ve ekipmanı kod, ofis, maliyet ve garanti bilgileriyle "
                   u"izleyin."_s,
                   tiles);
}

} // namespace velmora
