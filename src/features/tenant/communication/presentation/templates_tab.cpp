/*
 * Lists the message templates as a grid of cards, with chips that filter by channel and buttons to
 * add, edit and delete. Every read goes through reload(), which asks the repository for the
 * current filter's templates and hands the future to the page load. The load calls back into
 * show(), which redraws the cards when its version has changed and passes the load on to the area
 * around them. Edits are never applied to the shown cards: a successful save or delete reads the
 * list again. The first read waits until the tab is shown, started or given a filter.
 */
#include "features/tenant/communication/presentation/templates_tab.h"

#include "core/async/guarded.h"
#include "features/tenant/communication/presentation/communication_tab_area.h"
#include "features/tenant/communication/presentation/template_dialog.h"
#include "shared/kit/choice_pill.h"
#include "shared/kit/status_chip.h"
#include "shared/kit/tenant_empty_state.h"
#include "shared/widgets/app_button.h"
#include "shared/widgets/card_grid.h"
#include "shared/widgets/elided_label_spec.h"
#include "shared/widgets/glass_surface.h"
#include "shared/widgets/text_button.h"
#include "shared/widgets/token_label.h"
#include "shared/widgets/transparent_scroll_page.h"
#include "shared/widgets/wrap_layout.h"

#include <QHBoxLayout>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace velmora {

namespace {

constexpr int kTemplateCardHeight = 220;
// Limits the grid's columns and the cards themselves, so the two have to stay the same value.
constexpr int kTemplateCardMaxWidth = 420;
constexpr int kTemplateGridGap = 16;

QWidget* templatesEmptyState()
{
    auto* empty =
        TenantEmptyState::plain(u"bookmark_border"_s, u"Henüz kayıtlı bir şablon bulunmuyor."_s);
    empty->setObjectName(u"templatesEmpty"_s);
    return empty;
}

} // namespace

// The load is given its callback before the grid and the area exist, and show() uses both. No read
// may therefore start inside this constructor.
TemplatesTab::TemplatesTab(CommunicationRepository repository, QWidget* parent)
    : QWidget(parent)
    , m_repository(std::move(repository))
    , m_load(this, [this] { show(); })
{
    setObjectName(u"templatesTab"_s);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(4, 12, 4, 0);
    column->setSpacing(12);

    auto* top = new QHBoxLayout();
    top->setSpacing(12);
    auto* chips = new QWidget();
    auto* chipRow = new WrapLayout(8, Qt::AlignLeft, chips);
    // Each pair holds the value compared with the filter and sent to the repository, then the
    // label on the chip. "ALL" is no channel; reload() translates it.
    const std::pair<QString, QString> filters[] = {{u"ALL"_s, u"Tümü"_s},
                                                   {u"EMAIL"_s, u"EMAIL"_s},
                                                   {u"WHATSAPP"_s, u"WHATSAPP"_s},
                                                   {u"SMS"_s, u"SMS"_s}};
    for (const auto& [wire, label] : filters) {
        auto* chip = new ChoicePill(label, ChoicePill::Kind::Filter);
        chip->setObjectName(u"templateFilter-"_s + wire);
        chip->setCheckable(true);
        chip->setChecked(wire == m_filter);
        // The value is captured by copy because the array it comes from is gone once the
        // constructor returns.
        connect(chip, &ChoicePill::clicked, this, [this, wire] { chooseFilter(wire); });
        chipRow->addWidget(chip);
        m_chips.append({wire, chip});
    }
    top->addWidget(chips, 1);
    auto* add = new AppButton(
        u"Yeni Şablon Ekle"_s, [this] { openTemplate(std::nullopt); }, u"add"_s);
    add->setObjectName(u"newTemplateButton"_s);
    top->addWidget(add, 0, Qt::AlignTop);
    column->addLayout(top);

    auto* scroll = new QScrollArea();
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    m_grid = new CardGrid(CardGrid::MaximumColumnWidth{kTemplateCardMaxWidth}, kTemplateGridGap);
    m_grid->setObjectName(u"templateCards"_s);
    m_grid->setContentsMargins(0, 0, 0, 16);
    setTransparentScrollPage(scroll, m_grid);
    m_area = new CommunicationTabArea(
        {.spinnerName = u"templatesLoading"_s, .content = scroll, .empty = templatesEmptyState()});
    column->addWidget(m_area, 1);
}

// Qt sends a show event each time the tab becomes visible again; start() lets only the first one
// read.
void TemplatesTab::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    start();
}

void TemplatesTab::start()
{
    if (m_started)
        return;
    // Set before the read begins, so a second call while it is still running does not start
    // another.
    m_started = true;
    reload();
}

// Sets every chip from the filter instead of relying on the click, which keeps exactly the
// matching one checked. Clicking the chosen chip again leaves it checked and reads the list once
// more.
void TemplatesTab::chooseFilter(const QString& filter)
{
    m_filter = filter;
    for (const auto& [wire, chip] : std::as_const(m_chips))
        chip->setChecked(wire == filter);
    // A filter chosen before the tab was first shown already does the first read, so the later
    // show must not repeat it.
    m_started = true;
    reload();
}

// Uses whatever filter is set now, so a save or delete keeps the user's choice. "ALL" asks without
// a channel, "SMS" asks for "SMS" alone.
void TemplatesTab::reload()
{
    const auto channel = m_filter == u"ALL" ? std::nullopt : std::optional<QString>(m_filter);
    m_load.start(m_repository.listTemplates(channel));
}

void TemplatesTab::show()
{
    // The callback may come without a new version, and rebuilding the cards then would be wasted
    // work. The area is told of the load either way.
    if (m_load.version() != m_shownVersion) {
        m_shownVersion = m_load.version();
        showList();
    }
    m_area->showLoad(m_load);
}

void TemplatesTab::showList()
{
    // Cards only for the templates in and near sight, all of one height.
    const QList<CommunicationTemplateItem> templates = m_load.value();
    // The lambda keeps its own copy of the list, since the grid makes cards later, while
    // scrolling. Indexes thus stay within the count given here even if the load's value changes
    // meanwhile; the copy is cheap because QList shares its data.
    m_grid->setItems({.count = int(templates.size()), .make = [this, templates](int index) {
                          return makeCard(templates.at(index));
                      }});
}

int TemplatesTab::columns() const
{
    return m_grid->columns();
}

// Called by the grid for one index at a time. The buttons' handlers hold copies of what they need,
// as the item is only a reference into the grid's list.
QWidget* TemplatesTab::makeCard(const CommunicationTemplateItem& item)
{
    auto* card = new GlassSurface(18, 20);
    card->setObjectName(u"templateCard"_s);
    card->setFixedHeight(kTemplateCardHeight);
    card->setMaximumWidth(kTemplateCardMaxWidth);
    card->setAccessibleName(item.name);
    // The cast is unchecked and relies on GlassSurface having set a QVBoxLayout on itself.
    auto* column = static_cast<QVBoxLayout*>(card->layout());
    column->setSpacing(8);
    auto* top = new QHBoxLayout();
    top->setSpacing(4);
    // The channel in the accent, as the card's own colour.
    auto* channel = new StatusChip(item.channel, StatusTone::danger);
    channel->setObjectName(u"templateChannelPill"_s);
    top->addWidget(channel);
    top->addStretch(1);
    auto* edit = new TextButton(QString(), TextButton::Tone::Accent, card);
    edit->setObjectName(u"editTemplate"_s);
    edit->setIconName(u"edit"_s);
    edit->setToolTip(u"Düzenle"_s);
    edit->setAccessibleName(u"Düzenle"_s);
    // The dialog opens with the template as it was listed; nothing is read again first.
    connect(edit, &TextButton::clicked, this, [this, item] { openTemplate(item); });
    top->addWidget(edit);
    auto* remove = new TextButton(QString(), TextButton::Tone::Danger, card);
    remove->setObjectName(u"deleteTemplate"_s);
    remove->setIconName(u"delete_outline"_s);
    remove->setToolTip(u"Sil"_s);
    remove->setAccessibleName(u"Sil"_s);
    connect(remove, &TextButton::clicked, this, [this, id = item.id] { deleteTemplate(id); });
    top->addWidget(remove);
    column->addLayout(top);
    auto* name = new TokenLabel(item.name, TokenLabel::Role::Primary, 16, QFont::Bold);
    name->setObjectName(u"templateName"_s);
    // A name is typed by users, so text such as "<b>" must appear as written instead of being
    // taken as rich text.
    name->setTextFormat(Qt::PlainText);
    name->setWordWrap(true);
    column->addWidget(name);
    // A missing and an empty subject are treated alike: the card gets no subject line.
    if (item.subject && !item.subject->isEmpty()) {
        const QString subject = u"Konu: "_s + *item.subject;
        auto* line = new ElidedLabel(subject, TokenLabel::Role::Muted, 13, QFont::Normal);
        line->setObjectName(u"templateSubject"_s);
        line->setToolTip(subject);
        column->addWidget(line);
    }
    // Up to three lines of the body, the rest cut with an ellipsis.
    column->addWidget(
        makeElidedLabel(item.body, {.size = 13, .name = u"templateBody"_s, .lines = 3}));
    // Takes up the height left over in the fixed-size card, so the texts stay together at the top.
    column->addStretch(1);
    return card;
}

// Runs in two steps: the dialog's future gives the draft, then the repository's future gives the
// saved template. The existing template decides between update, under its own id, and create. It
// is captured by copy because the dialog closes long after this call has returned.
void TemplatesTab::openTemplate(const std::optional<CommunicationTemplateItem>& existing)
{
    whenDone(
        showTemplateDialog(this, existing), this,
        [this, existing](const std::optional<TemplateDraft>& draft) {
            // The dialog was closed without a draft, so nothing is saved and the list is not read.
            if (!draft)
                return;
            const auto saved = existing ? m_repository.updateTemplate(existing->id, *draft)
                                        : m_repository.createTemplate(*draft);
            // Only a success reads the list again; a failure leaves it as it was.
            whenDone(
                saved, this, [this](const CommunicationTemplateItem&) { reload(); },
                [](const std::exception_ptr&) {});
        },
        [](const std::exception_ptr&) {});
}

// The card stays until the repository reports success and the list has been read again; a failure
// changes nothing on screen.
void TemplatesTab::deleteTemplate(const QString& id)
{
    whenDone(
        m_repository.deleteTemplate(id), this, [this] { reload(); },
        [](const std::exception_ptr&) {});
}

} // namespace velmora

#include "moc_templates_tab.cpp"
