/*
 * Shows the company's automatic rules as cards and lets the user add, switch and delete them. The
 * first time the tab is shown, it loads the rules and then the templates; the load calls show(),
 * which renews the cards when there is a new version and passes the load on to the area. The cards
 * are never edited in place: each successful change reloads everything, and a failed one leaves
 * the list as last read. The templates are loaded only for the new-rule dialog.
 */
#include "features/tenant/communication/presentation/automations_tab.h"

#include "core/async/futures.h"
#include "core/async/guarded.h"
#include "features/tenant/communication/domain/communication_tab_rules.h"
#include "features/tenant/communication/presentation/automation_dialog.h"
#include "features/tenant/communication/presentation/communication_tab_area.h"
#include "shared/kit/tenant_empty_state.h"
#include "shared/widgets/accent_icon_tile.h"
#include "shared/widgets/app_button.h"
#include "shared/widgets/glass_surface.h"
#include "shared/widgets/switch_row.h"
#include "shared/widgets/text_button.h"
#include "shared/widgets/token_label.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace velmora {

namespace {

QWidget* automationsEmptyState()
{
    auto* empty = TenantEmptyState::plain(u"auto_mode"_s,
                                          u"Henüz aktif bir otomasyon kuralı tanımlanmamış."_s);
    empty->setObjectName(u"automationsEmpty"_s);
    return empty;
}

} // namespace

// Builds the frame only and sends no request; the count reads 0 until the first result arrives.
AutomationsTab::AutomationsTab(CommunicationRepository repository, QWidget* parent)
    : QWidget(parent)
    , m_repository(std::move(repository))
    , m_load(this, [this] { show(); })
    , m_list(12)
{
    setObjectName(u"automationsTab"_s);
    m_list.list()->setObjectName(u"automationCards"_s);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(4, 12, 4, 0);
    column->setSpacing(12);
    auto* top = new QHBoxLayout();
    top->setSpacing(12);
    m_count = new TokenLabel(u"Aktif Otomasyon Kuralları (0)"_s, TokenLabel::Role::Primary, 16,
                             QFont::Bold);
    m_count->setObjectName(u"automationsCount"_s);
    m_count->setWordWrap(true);
    top->addWidget(m_count, 1);
    auto* add = new AppButton(
        u"Yeni Otomasyon Kuralı"_s, [this] { openNewAutomation(); }, u"add"_s);
    add->setObjectName(u"newAutomationButton"_s);
    top->addWidget(add);
    column->addLayout(top);

    // The area gets the list and the empty state once, here. Afterwards it is only told about the
    // load, through showLoad().
    m_area = new CommunicationTabArea({.spinnerName = u"automationsLoading"_s,
                                       .content = m_list.scrollArea(),
                                       .empty = automationsEmptyState()});
    column->addWidget(m_area, 1);
}

// Qt sends a show event each time the tab becomes visible again, so start() has to ignore all but
// the first.
void AutomationsTab::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    start();
}

void AutomationsTab::start()
{
    if (m_started)
        return;
    // Set before the load starts and never reset, so coming back to the tab doesn't load again,
    // even after a failure.
    m_started = true;
    reload();
}

// Reads both rules and templates anew, so the dialog's template list is refreshed after each
// change too.
void AutomationsTab::reload()
{
    m_load.start(fetch());
}

// Chains the two requests into one result. The first continuation itself returns a future, which
// unwrap() flattens. If either request fails, the exception passes through the chain and the whole
// load fails, so rules are never shown without their templates having been read.
QFuture<AutomationsTab::Data> AutomationsTab::fetch()
{
    // The rules first, then every template; nothing more once the tab is gone.
    return m_repository.listAutomations()
        .then(
            [tab = QPointer<AutomationsTab>(this)](QList<CommunicationAutomationItem> automations) {
                // The rules may arrive after the tab was destroyed. The QPointer is null by then,
                // whereas a captured this would dangle.
                if (!tab)
                    return failedFuture<Data>(OperationCancelled());
                return tab->m_repository.listTemplates().then(
                    [automations](QList<CommunicationTemplateItem> templates) {
                        // The rules are captured by value because the outer continuation has long
                        // returned when the templates arrive.
                        return Data{automations, std::move(templates)};
                    });
            })
        .unwrap();
}

void AutomationsTab::show()
{
    // Cards are renewed only for a version not shown yet; other calls of show() just update the
    // area and leave the cards alone.
    if (m_load.version() != m_shownVersion) {
        m_shownVersion = m_load.version();
        showList();
    }
    m_area->showLoad(m_load);
}

void AutomationsTab::showList()
{
    // A copy of the list goes into the card maker, which may be called long after this method
    // returns, as cards come into sight. It then still reads the list that matches the count given
    // here. The copy is cheap, since QList shares its data.
    const QList<CommunicationAutomationItem> automations = m_load.value().automations;
    m_count->setText(u"Aktif Otomasyon Kuralları ("_s + QString::number(automations.size()) + u')');
    // Cards only for the rules in and near sight.
    m_list.setItems({.count = int(automations.size()), .make = [this, automations](int index) {
                         return makeCard(automations.at(index));
                     }});
}

// Builds one card from a rule as it was last read. The handlers copy what they need from it,
// because the reference is not theirs to keep once the card is built.
QWidget* AutomationsTab::makeCard(const CommunicationAutomationItem& rule)
{
    auto* card = new GlassSurface(16, 20);
    card->setObjectName(u"automationCard"_s);
    card->setAccessibleName(rule.name);
    auto* row = new QHBoxLayout();
    row->setSpacing(14);
    row->addWidget(new AccentIconTile(communication_rules::channelIcon(rule.channel),
                                      {.side = 44, .radius = 22, .iconSize = 22, .outlined = false},
                                      card));
    auto* texts = new QVBoxLayout();
    texts->setSpacing(2);
    auto* name = new TokenLabel(rule.name, TokenLabel::Role::Primary, 15, QFont::Bold);
    name->setObjectName(u"automationName"_s);
    // Rule names are typed by users; as plain text, a name such as "<b>Aidat</b>" is shown
    // literally and not as markup.
    name->setTextFormat(Qt::PlainText);
    name->setWordWrap(true);
    texts->addWidget(name);
    auto* summary = new TokenLabel(communication_rules::automationSummary(rule),
                                   TokenLabel::Role::Muted, 12, QFont::Normal);
    summary->setObjectName(u"automationSummary"_s);
    summary->setTextFormat(Qt::PlainText);
    summary->setWordWrap(true);
    texts->addWidget(summary);
    row->addLayout(texts, 1);
    auto* toggle = new AppSwitch(card);
    toggle->setObjectName(u"automationSwitch"_s);
    toggle->setChecked(rule.isActive);
    toggle->setAccessibleName(rule.name);
    toggle->setToolTip(rule.isActive ? u"Aktif"_s : u"Pasif"_s);
    // The click brings the wanted state, which is sent on while the switch itself goes back. For
    // an active rule, on is false, the switch returns to checked, and false goes to the service.
    connect(toggle, &AppSwitch::clicked, this, [this, toggle, rule](bool on) {
        // The stored value stays shown until the list is read again.
        toggle->setChecked(rule.isActive);
        switchAutomation(rule.id, on);
    });
    row->addWidget(toggle);
    // The button has no text, so the tool tip and accessible name are what tell the user its
    // purpose.
    auto* remove = new TextButton(QString(), TextButton::Tone::Danger, card);
    remove->setObjectName(u"deleteAutomation"_s);
    remove->setIconName(u"delete_outline"_s);
    remove->setToolTip(u"Sil"_s);
    remove->setAccessibleName(u"Sil"_s);
    connect(remove, &TextButton::clicked, this, [this, id = rule.id] { deleteAutomation(id); });
    row->addWidget(remove);
    // The cast is unchecked: it relies on GlassSurface having a QVBoxLayout as its layout.
    static_cast<QVBoxLayout*>(card->layout())->addLayout(row);
    return card;
}

// Offers the templates of the last load, so one created since then is missing until the next
// reload.
void AutomationsTab::openNewAutomation()
{
    whenDone(
        showAutomationDialog(this, m_load.value().templates), this,
        [this](const std::optional<AutomationDraft>& draft) {
            // The dialog was closed without a rule, so nothing is sent and the list isn't
            // reloaded.
            if (!draft)
                return;
            // The created rule in the answer isn't added to the list; the reload brings it in at
            // the place the service gives it.
            whenDone(
                m_repository.createAutomation(*draft), this,
                [this](const CommunicationAutomationItem&) { reload(); },
                [](const std::exception_ptr&) {});
        },
        [](const std::exception_ptr&) {});
}

// The answer's rule is ignored as well: the switch changes only when the reload has built new
// cards.
void AutomationsTab::switchAutomation(const QString& id, bool active)
{
    whenDone(
        m_repository.updateAutomation(id, active), this,
        [this](const CommunicationAutomationItem&) { reload(); }, [](const std::exception_ptr&) {});
}

// The request goes out without a further question. The card stays until the reload after a
// successful delete; if the delete fails, it simply remains.
void AutomationsTab::deleteAutomation(const QString& id)
{
    whenDone(
        m_repository.deleteAutomation(id), this, [this] { reload(); },
        [](const std::exception_ptr&) {});
}

} // namespace velmora

#include "moc_automations_tab.cpp"
