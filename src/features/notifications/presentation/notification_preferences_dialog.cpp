/*
 * Loads the notification preferences, shows them as cards of switches and saves each switch on its
 * own through the repository. load() fills `m_preferences` and calls buildCards() to create the
 * rows; every later change goes through showState(), which picks the visible area and has
 * showValues() copy the stored values into the rows. A press runs toggle(), which marks the switch
 * as busy, sends the change and refreshes again when the answer arrives. `m_error` serves both
 * loading and saving: whether preferences are present decides where it appears.
 */
#include "features/notifications/presentation/notification_preferences_dialog.h"

#include "core/async/guarded.h"
#include "features/notifications/presentation/steady_height_box.h"
#include "shared/kit/tenant_error_text.h"
#include "shared/widgets/app_button.h"
#include "shared/widgets/app_modal.h"
#include "shared/widgets/app_modal_section.h"
#include "shared/widgets/progress_spinner.h"
#include "shared/widgets/switch_row.h"
#include "shared/widgets/text_button.h"
#include "shared/widgets/token_label.h"

#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace velmora {

namespace {

constexpr int kNotificationPreferencesDialogSteadyHeight = 480;

const QString kIntroduction =
    u"Uygulama içi bildirimler güvenli işlem tarihçesi olduğu için daima açık kalır. E-posta, "
    u"telefon ve Windows kanallarını kategori bazında yönetebilirsiniz."_s;

// The return after the switch covers a value outside the enumerators, which gets the general
// bell-type icon name instead of an empty one.
QString categoryIcon(NotificationCategory category)
{
    switch (category) {
    case NotificationCategory::System:
        return u"security"_s;
    case NotificationCategory::Announcement:
        return u"announcement"_s;
    case NotificationCategory::ServiceRequest:
        return u"question_answer"_s;
    case NotificationCategory::Finance:
        return u"account_balance_wallet"_s;
    }
    return u"notifications"_s;
}

QString channelTitle(PreferenceChannel channel)
{
    switch (channel) {
    case PreferenceChannel::Email:
        return u"E-posta"_s;
    case PreferenceChannel::Web:
        return u"Web bildirimi"_s;
    case PreferenceChannel::Mobile:
        return u"Telefon bildirimi"_s;
    case PreferenceChannel::Windows:
        return u"Windows bildirimi"_s;
    }
    return {};
}

// The category matters only for e-mail, where the system category explains why its switch is
// locked; the other channels read the same on each card.
QString channelSubtitle(NotificationCategory category, PreferenceChannel channel)
{
    switch (channel) {
    case PreferenceChannel::Email:
        return category == NotificationCategory::System ? u"Hesap güvenliği için zorunlu"_s
                                                        : u"Genel ve güvenli bildirim özeti"_s;
    case PreferenceChannel::Web:
        return u"Desteklenen tarayıcılarda sistem bildirimi"_s;
    case PreferenceChannel::Mobile:
        return u"Android veya iPhone"_s;
    case PreferenceChannel::Windows:
        return u"Masaüstü uygulaması"_s;
    }
    return {};
}

} // namespace

// Creates the spinner, the failure area and the loaded area once; showState() then only shows and
// hides them. Nothing is requested here, so whoever creates the form has to call load().
NotificationPreferencesForm::NotificationPreferencesForm(NotificationRepository repository,
                                                         QWidget* parent)
    : QWidget(parent)
    , m_repository(std::move(repository))
{
    setObjectName(u"notificationPreferences"_s);
    // Holds the focus of a switch while that is being saved (see toggle).
    setFocusPolicy(Qt::ClickFocus);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    m_spinner = new ProgressSpinner(36, 4, this);
    m_spinner->setObjectName(u"preferencesProgress"_s);
    m_spinner->setAccessibleName(u"Tercihler yükleniyor"_s);
    column->addWidget(m_spinner, 0, Qt::AlignHCenter);

    m_loadFailed = new QWidget(this);
    auto* failed = new QVBoxLayout(m_loadFailed);
    failed->setContentsMargins(0, 0, 0, 0);
    m_loadError = new TenantErrorText(std::nullopt, m_loadFailed);
    m_loadError->setObjectName(u"preferencesLoadError"_s);
    failed->addWidget(m_loadError);
    auto* retry = new AppButton(
        u"Yeniden dene"_s, [this] { load(); }, u"refresh"_s);
    retry->setObjectName(u"preferencesRetryButton"_s);
    failed->addWidget(retry, 0, Qt::AlignLeft);
    column->addWidget(m_loadFailed);

    m_loaded = new QWidget(this);
    auto* loaded = new QVBoxLayout(m_loaded);
    loaded->setContentsMargins(0, 0, 0, 0);
    loaded->setSpacing(14);
    auto* introduction =
        new TokenLabel(kIntroduction, TokenLabel::Role::Secondary, 13.5, QFont::Normal, m_loaded);
    introduction->setObjectName(u"preferencesIntroduction"_s);
    introduction->setWordWrap(true);
    loaded->addWidget(introduction);
    m_cards = new QWidget(m_loaded);
    auto* cards = new QVBoxLayout(m_cards);
    cards->setContentsMargins(0, 0, 0, 0);
    cards->setSpacing(12);
    loaded->addWidget(m_cards);
    m_saveError = new TenantErrorText(std::nullopt, m_loaded);
    m_saveError->setObjectName(u"preferencesSaveError"_s);
    loaded->addWidget(m_saveError);
    column->addWidget(m_loaded);
    column->addStretch(1);

    // The button is made here but left out of the form's layout, because it is handed to the
    // dialog as its footer action.
    m_close = new TextButton(u"Kapat"_s, TextButton::Tone::Accent, this);
    m_close->setObjectName(u"closePreferencesButton"_s);
    connect(m_close, &TextButton::clicked, this, [this] { AppModal::dismiss(m_close); });
    // This has to follow the creation of the areas above, since showState() uses their pointers.
    // With neither preferences nor an error it leaves the spinner showing.
    showState();
}

// Also serves the retry button. `m_preferences` is not cleared, so a call after a successful load
// keeps the cards on screen while the new list is fetched. On success the cards are built before
// showState(), because showValues() looks up the rows by the keys buildCards() registers.
void NotificationPreferencesForm::load()
{
    // Nothing shown yet and no message: the progress indicator.
    m_error.reset();
    showState();
    whenDone(
        m_repository.listPreferences(), this,
        [this](QList<NotificationPreference> preferences) {
            m_preferences = std::move(preferences);
            m_error.reset();
            buildCards();
            showState();
        },
        [this](std::exception_ptr) {
            m_error = kLoadFailed.toString();
            showState();
        });
}

// Derives the visible area from two optionals. No preferences and no error gives the spinner; no
// preferences with an error gives the failure area with its retry; with preferences the cards
// show, and an error appears below them as a save error.
void NotificationPreferencesForm::showState()
{
    const bool loaded = m_preferences.has_value();
    m_spinner->setVisible(!loaded && !m_error);
    m_loadFailed->setVisible(!loaded && m_error);
    m_loaded->setVisible(loaded);
    m_loadError->setMessage(loaded ? std::nullopt : m_error);
    m_saveError->setMessage(loaded ? m_error : std::nullopt);
    // isVisibleTo() tells whether the spinner would show if the form did. isVisible() would be
    // false here before the dialog is on screen, and load() runs before it opens, so the top
    // margin of 60 would be missed.
    layout()->setContentsMargins(0, m_spinner->isVisibleTo(this) ? 60 : 0, 0, 0);
    if (loaded)
        showValues();
}

// Rebuilds the cards from `m_preferences`, which must hold a value. The rows get their values and
// enabled state afterwards, from showValues().
void NotificationPreferencesForm::buildCards()
{
    QLayout* cards = m_cards->layout();
    // takeAt() hands over the layout item but does not delete its widget, so both are deleted.
    // Deleting the card takes its child rows with it.
    while (QLayoutItem* item = cards->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    // The old rows are gone, so their pointers must not stay in the lookup.
    m_switches.clear();
    m_cardKeys.clear();
    QHash<QString, int> seen; // cards so far per category
    for (int index = 0; index < m_preferences->size(); ++index) {
        const NotificationCategory category = m_preferences->at(index).category;
        const QString wire = notificationCategoryInfo(category).wire;
        // Two preferences may read as one category (one the client does not know reads as the
        // system's): each keeps a card, switches and busy state of its own.
        const int earlier = seen.value(wire);
        seen.insert(wire, earlier + 1);
        // With two preferences that both read as "FINANCE", the first gets an empty suffix and the
        // second "#2", a third would get "#3". The suffix must be appended to `m_cardKeys` before
        // the channel loop, because switchKey() reads it there and would otherwise give both cards
        // the same keys.
        const QString suffix = earlier == 0 ? QString() : u'#' + QString::number(earlier + 1);
        m_cardKeys.append(suffix);
        auto* switches = new QWidget;
        auto* rows = new QVBoxLayout(switches);
        rows->setContentsMargins(0, 0, 0, 0);
        rows->setSpacing(2);
        for (const PreferenceChannel channel : preferenceChannels()) {
            auto* row = new SwitchRow(channelTitle(channel), channelSubtitle(category, channel),
                                      SwitchRow::Density::Compact, switches);
            // The switch shows the stored value: a press asks for the other one.
            row->setFlipsOnPress(false);
            const QString key = switchKey(index, channel);
            row->setObjectName(u"preferenceSwitch-"_s + key);
            // The index is captured by value and matches the position in `m_preferences`, since
            // the rows are recreated whenever a new list is loaded. Code that reorders the list
            // without buildCards() would make rows change the wrong preference.
            connect(row, &SwitchRow::toggled, this,
                    [this, index, channel](bool enabled) { toggle(index, channel, enabled); });
            rows->addWidget(row);
            m_switches.insert(key, row);
        }
        auto* card = new AppModalSection(categoryIcon(category),
                                         notificationCategoryInfo(category).title, {}, switches);
        card->setObjectName(u"preferenceCard-"_s + wire + suffix);
        cards->addWidget(card);
    }
}

// `index` must be valid for `m_preferences`, as at() does not accept others. The suffix lookup is
// lenient: an index without an entry yields an empty string.
QString NotificationPreferencesForm::switchKey(int index, PreferenceChannel channel) const
{
    return preferenceBusyKey(m_preferences->at(index).category, channel) + m_cardKeys.value(index);
}

// Puts each row back to the stored value and enables it unless it is locked or being saved.
// Because it covers all the rows, saves of different switches can overlap without enabling one
// another's row.
void NotificationPreferencesForm::showValues()
{
    for (int index = 0; index < m_preferences->size(); ++index) {
        const NotificationPreference& preference = m_preferences->at(index);
        for (const PreferenceChannel channel : preferenceChannels()) {
            const QString key = switchKey(index, channel);
            SwitchRow* row = m_switches.value(key);
            if (!row)
                continue;
            row->setOn(preferenceValue(preference, channel));
            row->setEnabled(!isPreferenceLocked(preference.category, channel)
                            && !m_busy.contains(key));
        }
    }
}

// Sends one change and keeps the row on its stored value until the answer arrives. A locked switch
// or one already being saved is ignored, so a switch has at most one request under way, while
// others may be saved at the same time.
void NotificationPreferencesForm::toggle(int index, PreferenceChannel channel, bool enabled)
{
    if (!m_preferences || index >= m_preferences->size())
        return;
    const NotificationCategory category = m_preferences->at(index).category;
    const QString key = switchKey(index, channel);
    if (isPreferenceLocked(category, channel) || m_busy.contains(key))
        return;
    // A switch is disabled while it is saved, and a disabled control hands its focus on to the
    // next one, which the dialog would then scroll to. The form keeps the focus meanwhile and
    // gives it back to the last switch it took it from.
    SwitchRow* pressed = m_switches.value(key);
    // The focus has to move before showState() below disables the row. How the row held it is
    // remembered, so that keyboard focus is given back as keyboard focus.
    if (pressed && pressed->hasFocus()) {
        m_focusHeldFor = pressed;
        m_heldFocusReason = pressed->hasKeyboardFocus() ? Qt::TabFocusReason : Qt::OtherFocusReason;
        setFocus(Qt::OtherFocusReason);
    }
    m_busy.insert(key);
    m_error.reset();
    showState();
    // Shared by success and failure. The key leaves `m_busy` before showState(), which enables the
    // row again, and only an enabled row can take the focus.
    const auto finish = [this, key, pressed] {
        m_busy.remove(key);
        showState();
        // The focus returns only if the form still has it, so a user who has moved on is not
        // pulled back. If A and then B were pressed, `m_focusHeldFor` is B and A's answer leaves
        // the focus alone. It is a QPointer and turns null when the row is destroyed, so the
        // comparison fails before `pressed` is used.
        if (m_focusHeldFor == pressed && pressed && hasFocus()) {
            pressed->setFocus(m_heldFocusReason);
            m_focusHeldFor = nullptr;
        }
    };
    whenDone(
        m_repository.updatePreference(category, preferenceChange(channel, enabled)), this,
        [this, finish, index](const NotificationPreference& stored) {
            // The card that was changed takes the stored values.
            if (m_preferences && index < m_preferences->size())
                (*m_preferences)[index] = stored;
            finish();
        },
        [this, finish](std::exception_ptr) {
            // The message is set before finish(), whose showState() displays it. `m_preferences`
            // is untouched, so the switch stays at its old value.
            m_error = kSaveFailed.toString();
            finish();
        });
}

// Loading starts before the dialog opens, so the form already has a state to show. The dialog's
// own close button is turned off in favour of the form's footer button, and the final step drops
// the dialog's result, leaving a future that only signals the end.
QFuture<void> showNotificationPreferences(QWidget* context, NotificationRepository repository)
{
    auto* form = new NotificationPreferencesForm(std::move(repository));
    form->load();
    return AppModal::show<bool>(context, {.icon = u"tune"_s,
                                          .title = u"Bildirim tercihleri"_s,
                                          .subtitle = {},
                                          .body = new SteadyHeightBox(
                                              form, kNotificationPreferencesDialogSteadyHeight),
                                          .actions = {form->closeButton()},
                                          .maxWidth = NotificationPreferencesForm::kWidth,
                                          .closeButton = false})
        .then([](std::optional<bool>) {});
}

} // namespace velmora

#include "moc_notification_preferences_dialog.cpp"
