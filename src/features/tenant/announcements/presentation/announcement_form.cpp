/*
 * Builds the dialog that creates or changes one announcement and sends it to the repository. The
 * constructor fills the fields from the stored announcement or from defaults. The chosen days live
 * in m_startDay and m_endDay, which the pickers read and chooseStart() and setEnd() update; the
 * other values stay in their widgets until request() reads them. FormSubmission is given request()
 * as its callback: it checks the text fields, assembles a draft and returns the running call, or
 * nothing if a field is refused. showAnnouncementDialog() puts the form in a modal and turns the
 * outcome into a plain bool.
 */
#include "features/tenant/announcements/presentation/announcement_form.h"

#include "features/tenant/announcements/domain/announcement_rules.h"
#include "shared/kit/form_submission.h"
#include "shared/widgets/app_date_field.h"
#include "shared/widgets/app_dropdown_form_field.h"
#include "shared/widgets/app_modal.h"
#include "shared/widgets/app_text_field.h"
#include "shared/widgets/form_field.h"
#include "shared/widgets/switch_row.h"
#include "shared/widgets/text_button.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace velmora {

namespace {

constexpr int kAnnouncementDialogWidth = 680;
constexpr qreal kAnnouncementBarrierOpacity = 0.76;
// Each label names its date field and also titles the picker opened from it, so the two always
// read the same.
const QString kAnnouncementStartLabel = u"Yayın başlangıcı"_s;
const QString kAnnouncementEndLabel = u"Yayın bitişi (opsiyonel)"_s;

} // namespace

// The order of the steps matters: days() reads m_startDay and m_endDay, and the error line at the
// end comes from m_submission, so all three are set before the first field is laid out.
AnnouncementForm::AnnouncementForm(AnnouncementFormInputs inputs, QWidget* parent)
    : QWidget(parent)
    , m_inputs(std::move(inputs))
{
    setObjectName(u"announcementForm"_s);
    const std::optional<AnnouncementModel>& stored = m_inputs.announcement;
    // Only the calendar day of a stored time is kept, since request() rebuilds the times from the
    // days. A new announcement starts today by the opener's clock.
    m_startDay = stored ? stored->publishedAt.date() : nowOf(m_inputs.now).date();
    if (stored && stored->expiresAt)
        m_endDay = stored->expiresAt->date();

    m_submission = new FormSubmission(
        this,
        {.submitText = u"Yayınla"_s, .submitIcon = u"send"_s, .submitName = u"publishButton"_s},
        [this] { return request(); });
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(14);
    m_title = makeFormField({.name = u"announcementTitleField"_s,
                             .config = {.label = u"Başlık"_s,
                                        .prefixIcon = u"title"_s,
                                        .validator = &announcement_rules::titleProblem},
                             .text = stored ? stored->title : QString()},
                            this);
    column->addWidget(m_title);
    m_body = makeFormField({.name = u"announcementBodyField"_s,
                            .config = {.label = u"Duyuru metni"_s,
                                       .maxLines = 6,
                                       .validator = &announcement_rules::bodyProblem},
                            .text = stored ? stored->body : QString()},
                           this);
    column->addWidget(m_body);
    column->addWidget(categoryAndAudience());
    column->addWidget(days());
    m_pinned = new SwitchRow(u"En üstte sabitle"_s, {}, this);
    m_pinned->setObjectName(u"pinnedField"_s);
    // Without a stored announcement the && is false before the pointer is followed, so a new one
    // starts unpinned.
    m_pinned->setOn(stored && stored->isPinned);
    column->addWidget(m_pinned);
    column->addWidget(m_submission->errorLine());
}

QWidget* AnnouncementForm::categoryAndAudience()
{
    const std::optional<AnnouncementModel>& stored = m_inputs.announcement;
    auto* row = new QWidget(this);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(12);

    m_category = new AppDropdownFormField(u"Kategori"_s, row);
    m_category->setObjectName(u"announcementCategoryField"_s);
    for (const QString& category : announcement_rules::categories())
        m_category->addOption(announcement_rules::categoryLabel(category), category);
    // A new announcement and a stored one with an empty category both start on the default
    // category.
    const QString category = stored && !stored->category.isEmpty()
                                 ? stored->category
                                 : announcement_rules::kDefaultCategory.toString();
    m_category->setValue(std::optional(category));
    // A negative index after setValue() means that no option carries the value. The option is then
    // added and the value set a second time, as the first call had nothing to select.
    if (m_category->currentIndex() < 0) {
        // A category the form does not offer stays the announcement's until another is chosen.
        m_category->addOption(category, category);
        m_category->setValue(std::optional(category));
    }
    layout->addWidget(m_category, 1);

    m_property = new AppDropdownFormField(u"Hedef site / apartman"_s, row);
    m_property->setObjectName(u"announcementPropertyField"_s);
    // The empty string stands for "every property" inside the dropdown; request() turns it back
    // into an absent propertyId.
    m_property->addOption(u"Tüm site ve apartmanlar"_s, QString());
    for (const ManagedPropertyModel& property : m_inputs.properties)
        m_property->addOption(property.name, property.id);
    const QString target = stored ? stored->propertyId.value_or(QString()) : QString();
    m_property->setValue(std::optional(target));
    // An empty target has its option above, so a target without one can only come from a stored
    // announcement, which is why `stored` may be dereferenced here. If the property's name is
    // missing too, its id serves as the label.
    if (m_property->currentIndex() < 0) {
        // A property no longer listed stays the target, so saving other changes does not send
        // the announcement to every property.
        m_property->addOption(stored->propertyName.value_or(target), target);
        m_property->setValue(std::optional(target));
    }
    layout->addWidget(m_property, 1);
    return row;
}

QWidget* AnnouncementForm::days()
{
    auto* row = new QWidget(this);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(12);
    const QDate today = nowOf(m_inputs.now).date();
    const auto startRange = announcement_rules::startChoice(m_startDay, today);
    m_start = new AppDateField(kAnnouncementStartLabel, m_startDay, startRange.first,
                               startRange.last, row);
    m_start->setObjectName(u"announcementStartField"_s);
    // The dates handed over by the field are ignored. The choice is worked out again at each
    // opening, because the start may have been changed and midnight may have passed since the form
    // was built.
    m_start->setPicker([this](QWidget* context, QDate, QDate, QDate) {
        const auto choice = announcement_rules::startChoice(m_startDay, nowOf(m_inputs.now).date());
        return m_inputs.pickDay(context, {.title = kAnnouncementStartLabel,
                                          .firstDate = choice.first,
                                          .lastDate = choice.last,
                                          .selected = choice.initial});
    });
    connect(m_start, &AppDateField::dateChosen, this, &AnnouncementForm::chooseStart);
    layout->addWidget(m_start, 1);

    // The end's choice depends on the start, so this range only holds for the start the form opens
    // with; the picker below asks again with the current days.
    const auto endRange = announcement_rules::endChoice(m_startDay, m_endDay);
    m_end = new AppDateField(kAnnouncementEndLabel, m_endDay.value_or(QDate()), endRange.first,
                             endRange.last, row);
    m_end->setObjectName(u"announcementEndField"_s);
    m_end->setEmptyText(u"Süresiz"_s);
    m_end->setPicker([this](QWidget* context, QDate, QDate, QDate) {
        const auto choice = announcement_rules::endChoice(m_startDay, m_endDay);
        return m_inputs.pickDay(context, {.title = kAnnouncementEndLabel,
                                          .firstDate = choice.first,
                                          .lastDate = choice.last,
                                          .selected = choice.initial});
    });
    connect(m_end, &AppDateField::dateChosen, this, [this](QDate day) { setEnd(day); });
    layout->addWidget(m_end, 1);
    m_clearEnd = new TextButton(QString(), TextButton::Tone::Muted, row);
    m_clearEnd->setObjectName(u"clearEndButton"_s);
    m_clearEnd->setIconName(u"close"_s);
    m_clearEnd->setToolTip(u"Temizle"_s);
    m_clearEnd->setAccessibleName(u"Temizle"_s);
    // Clearing takes the same path as choosing a day, with nullopt for an announcement that runs
    // without an end.
    connect(m_clearEnd, &TextButton::clicked, this, [this] { setEnd(std::nullopt); });
    layout->addWidget(m_clearEnd, 0, Qt::AlignVCenter);
    // Called with the day already held, to give the clear button its first visibility. It must
    // stay after the creation of m_end and m_clearEnd, as setEnd() uses both.
    setEnd(m_endDay);
    return row;
}

// Moves the start and lets the rules decide what becomes of the end. m_startDay is assigned first
// because endAfterStartMoved() must judge the end against the new start, not the old one.
void AnnouncementForm::chooseStart(QDate day)
{
    m_startDay = day;
    m_start->setDate(day);
    setEnd(announcement_rules::endAfterStartMoved(m_startDay, m_endDay));
}

// The one place that changes the end once the form is built, so that the member, the date field
// and the clear button agree. No end is passed to the field as a null QDate, and the button shows
// only while there is an end to clear.
void AnnouncementForm::setEnd(std::optional<QDate> day)
{
    m_endDay = day;
    m_end->setDate(day.value_or(QDate()));
    m_clearEnd->setVisible(day.has_value());
}

void AnnouncementForm::save()
{
    m_submission->submit();
}

// Returns nullopt if a text field is refused, so that nothing reaches the repository; otherwise
// the future of the save that was started.
std::optional<QFuture<QVariant>> AnnouncementForm::request()
{
    bool valid = true;
    // validate() stands on the left of the && so that it runs even when `valid` is already false:
    // with an empty title refused, the text is still checked in the second round.
    for (AppTextField* input : {m_title, m_body})
        valid = !input->validate() && valid; // every field shows its own message
    if (!valid)
        return std::nullopt;
    const QString target = m_property->value<QString>().value_or(QString());
    // The draft carries whole days as times: a start and end on the same day still span that day,
    // from startOfDay() to endOfDay(). A missing end stays nullopt.
    AnnouncementDraft draft{
        .propertyId = target.isEmpty() ? std::nullopt : std::optional(target),
        .title = m_title->text(),
        .body = m_body->text(),
        .category =
            m_category->value<QString>().value_or(announcement_rules::kDefaultCategory.toString()),
        .isPinned = m_pinned->isOn(),
        .publishedAt = announcement_rules::startOfDay(m_startDay),
        .expiresAt =
            m_endDay ? std::optional(announcement_rules::endOfDay(*m_endDay)) : std::nullopt};
    OperationsRepository& operations = m_inputs.operations;
    // A stored announcement is updated under its own id; without one the same draft creates a new
    // announcement.
    const QFuture<AnnouncementModel> saved =
        m_inputs.announcement ? operations.updateAnnouncement(m_inputs.announcement->id, draft)
                              : operations.createAnnouncement(draft);
    // The saved model is dropped and only `true` is passed on, the value the modal's bool result
    // expects.
    return closingWith(saved, [](const AnnouncementModel&) { return true; });
}

QFuture<bool> showAnnouncementDialog(QWidget* context, AnnouncementFormInputs inputs)
{
    // Read before the move below, after which inputs.announcement can no longer be relied on.
    const bool isNew = !inputs.announcement;
    auto* form = new AnnouncementForm(std::move(inputs));
    // A dialog left without a result yields an empty optional, which the continuation turns into
    // false, so callers need not tell leaving from not saving.
    return AppModal::show<bool>(
               context,
               {.icon = u"campaign"_s,
                .title = isNew ? u"Duyuru yayınla"_s : u"Duyuruyu düzenle"_s,
                .subtitle = u"Kişisel borç bilgisi duyuruya yazılmaz; sakinler bakiyelerini "
                            u"portalda görür."_s,
                .body = form,
                .actions = form->submission()->actions(),
                .maxWidth = kAnnouncementDialogWidth,
                .closeButton = false,
                .barrierOpacity = kAnnouncementBarrierOpacity})
        .then([](std::optional<bool> saved) { return saved.value_or(false); });
}

} // namespace velmora

#include "moc_announcement_form.cpp"
