/*
 * Shows the company's shifts and their assignments as two lists of cards and starts the actions on
 * them. The data comes in from the owner as one set of inputs, and both lists are rebuilt from it,
 * at once or when the tab is next shown. An action runs through a dialog or question to the
 * repository and ends in a signal: changed after a success, failed with a message after an error.
 * The tab never edits its own lists after an action, so a change becomes visible only when the
 * owner passes new inputs.
 */
#include "features/tenant/personnel/presentation/shift_management_tab.h"

#include "core/async/guarded.h"
#include "features/tenant/personnel/domain/shift_rules.h"
#include "features/tenant/personnel/presentation/personnel_record_card.h"
#include "features/tenant/personnel/presentation/shift_dialogs.h"
#include "shared/errors/tenant_api_message.h"
#include "shared/kit/choice_pill.h"
#include "shared/kit/tenant_empty_state.h"
#include "shared/widgets/app_button.h"
#include "shared/widgets/text_button.h"
#include "shared/widgets/token_label.h"
#include "shared/widgets/token_label_spec.h"
#include "shared/widgets/wrap_layout.h"

#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace velmora {

namespace {

// Adds a named box to the column and returns the layout inside it. The box can later be reached as
// that layout's parent widget, which is how the rebuild finds the parent for new cards.
QVBoxLayout* shiftTabList(QVBoxLayout* column, const QString& name, QWidget* parent)
{
    auto* box = new QWidget(parent);
    box->setObjectName(name);
    auto* list = new QVBoxLayout(box);
    list->setContentsMargins(0, 0, 0, 0);
    list->setSpacing(PersonnelRecordCard::kSpaceBelow);
    column->addWidget(box);
    return list;
}

// An item taken from a layout belongs to the caller, and deleting it doesn't delete its widget, so
// both are deleted here. The loop ends when takeAt returns null on the empty layout.
void clearShiftTabList(QVBoxLayout* list)
{
    while (QLayoutItem* item = list->takeAt(0)) {
        delete item->widget();
        delete item;
    }
}

} // namespace

ShiftManagementTab::ShiftManagementTab(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(u"shiftManagement"_s);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);

    auto* tools = new QWidget(this);
    tools->setObjectName(u"shiftTools"_s);
    auto* toolRow = new WrapLayout(10, Qt::AlignLeft, tools);
    toolRow->setContentsMargins(0, 0, 0, 6);
    m_archiveChip = new ChoicePill(u"Arşivlenmiş vardiyalar ve atamalar"_s,
                                   ChoicePill::Kind::Archive, {}, tools);
    m_archiveChip->setObjectName(u"shiftArchiveChip"_s);
    // A click only asks for the opposite mode and leaves the stored one alone. The chip and the
    // flag change when the owner answers with setArchiveChosen.
    connect(m_archiveChip, &ChoicePill::clicked, this,
            [this] { emit archiveToggled(!m_archiveChosen); });
    toolRow->addWidget(m_archiveChip);
    m_assign = new AppButton(
        u"Personele vardiya ata"_s, [this] { createAssignment(); }, u"person_add"_s);
    m_assign->setObjectName(u"assignShift"_s);
    m_assign->setParent(tools);
    toolRow->addWidget(m_assign);
    column->addWidget(tools);

    column->addWidget(makeTokenLabel(
        u"1. Çalışma saatlerini tanımla"_s,
        {.role = TokenLabel::Role::Primary, .size = 18, .weight = QFont::Bold, .wrap = true},
        this));
    column->addWidget(makeTokenLabel(
        u"Örneğin Gündüz: 09:00–17:00, pazartesi–cuma. Aynı tanım "
        u"birden fazla personele atanabilir."_s,
        {.role = TokenLabel::Role::Secondary, .size = 14, .weight = QFont::Normal, .wrap = true},
        this));
    m_shiftList = shiftTabList(column, u"shiftList"_s, this);
    column->addSpacing(8);
    column->addWidget(makeTokenLabel(
        u"2. Personele atanmış çalışma düzenleri"_s,
        {.role = TokenLabel::Role::Primary, .size = 18, .weight = QFont::Bold, .wrap = true},
        this));
    column->addWidget(makeTokenLabel(
        u"Bu atamalar planlama takviminde renkli günler olarak görünür. Yanlış atamayı arşivleyip "
        u"doğru tarih aralığıyla yeniden oluşturabilirsiniz."_s,
        {.role = TokenLabel::Role::Secondary, .size = 14, .weight = QFont::Normal, .wrap = true},
        this));
    m_assignmentList = shiftTabList(column, u"assignmentList"_s, this);
    column->addStretch(1);
    // With the default inputs both lists are empty, so the tab starts out with its two empty
    // states.
    rebuild();
}

// While the tab is hidden only the flag is cleared, and showEvent does the work. Several updates
// in a row to a hidden tab therefore cost one rebuild, with the latest inputs.
void ShiftManagementTab::setInputs(Inputs inputs)
{
    m_inputs = std::move(inputs);
    m_built = false;
    if (!isHidden()) // the segment shown, or its page still to show
        rebuild();
}

// Catches up on inputs that arrived while the tab was hidden. If the lists are already built, the
// cards stay as they are.
void ShiftManagementTab::showEvent(QShowEvent* event)
{
    if (!m_built) {
        rebuild();
        // Built while the tab shows: its new cards show with it rather than a turn later.
        for (QVBoxLayout* list : {m_shiftList, m_assignmentList}) {
            for (int i = 0; i < list->count(); ++i) {
                QWidget* card = list->itemAt(i)->widget();
                // A widget that was shown or hidden by an explicit call keeps that state; only
                // cards nobody has decided about yet are shown here.
                if (card && !card->testAttribute(Qt::WA_WState_ExplicitShowHide))
                    card->show();
            }
        }
    }
    QWidget::showEvent(event);
}

// Sets the mode the user chose, which isn't the mode of the records on screen: those keep
// following the archive flag of the inputs until new ones arrive. Assigning is offered only
// outside the archive.
void ShiftManagementTab::setArchiveChosen(bool archive)
{
    m_archiveChosen = archive;
    m_archiveChip->setChecked(archive);
    m_assign->setVisible(!archive);
}

// Replaces the content of both lists from the current inputs. Card pointers from before this call
// are invalid afterwards, so nothing may keep them.
void ShiftManagementTab::rebuild()
{
    m_built = true;
    clearShiftTabList(m_shiftList);
    QWidget* shifts = m_shiftList->parentWidget();
    // An empty list gets its explanation here, and the loop after it then adds nothing. Emptiness
    // is judged per list, so shifts without assignments show cards above and an empty state below.
    if (m_inputs.shifts.isEmpty()) {
        auto* empty = new TenantEmptyState(
            u"schedule"_s, u"Vardiya tanımı yok"_s,
            u"Gündüz, gece veya hafta sonu gibi çalışma düzenleri oluşturun."_s, shifts);
        empty->setObjectName(u"noShifts"_s);
        m_shiftList->addWidget(empty);
    }
    for (const EmployeeShiftModel& shift : m_inputs.shifts) {
        // The button is created without a parent and adopted by the card, so clearing the list
        // deletes it too. The record's id in the object name keeps cards with equal shift names
        // apart.
        auto* card = new PersonnelRecordCard(
            u"schedule"_s, shift.name, shift_rules::shiftHoursText(shift),
            shift_rules::shiftChips(shift),
            archiveButton(OperationsSection::EmployeeShifts, shift.id), shifts);
        card->setObjectName(u"shiftCard-"_s + shift.id);
        m_shiftList->addWidget(card);
    }

    clearShiftTabList(m_assignmentList);
    QWidget* assignments = m_assignmentList->parentWidget();
    if (m_inputs.assignments.isEmpty()) {
        auto* empty = new TenantEmptyState(
            u"view_week"_s, u"Vardiya ataması yok"_s,
            u"Bir vardiya tanımladıktan sonra personele tarih aralığıyla atayın."_s, assignments);
        empty->setObjectName(u"noAssignments"_s);
        m_assignmentList->addWidget(empty);
    }
    for (const ShiftAssignmentModel& assignment : m_inputs.assignments) {
        auto* card = new PersonnelRecordCard(
            u"event_repeat"_s, assignment.employeeName, assignment.shiftName,
            shift_rules::assignmentChips(assignment),
            archiveButton(OperationsSection::ShiftAssignments, assignment.id), assignments);
        card->setObjectName(u"assignmentCard-"_s + assignment.id);
        m_assignmentList->addWidget(card);
    }
}

// Makes the card's one action, whose icon, tip and name depend on whether the inputs hold archived
// records. The section tells the repository which kind of record the id belongs to, so shifts and
// assignments share this code.
QWidget* ShiftManagementTab::archiveButton(OperationsSection section, const QString& id)
{
    const bool restore = m_inputs.archive;
    const QString tip = restore ? u"Geri yükle"_s : u"Arşivle"_s;
    auto* button = new TextButton(QString(), TextButton::Tone::Accent);
    button->setObjectName(restore ? u"restoreShiftRecord"_s : u"archiveShiftRecord"_s);
    button->setIconName(restore ? u"restore"_s : u"archive"_s);
    button->setToolTip(tip);
    button->setAccessibleName(tip);
    // The section and id are captured by value, because the record they came from belongs to
    // inputs that a later setInputs replaces.
    connect(button, &TextButton::clicked, this,
            [this, section, id] { archiveOrRestore(section, id); });
    return button;
}

// Asks first, then archives or restores. A declined question ends here without a signal, so the
// owner doesn't reload for nothing.
void ShiftManagementTab::archiveOrRestore(OperationsSection section, const QString& id)
{
    if (!m_inputs.repository)
        return;
    // Taken at the press: the answer may come after the view changed.
    const bool restore = m_inputs.archive;
    // A copy, since new inputs may replace or drop the repository while the question is open. The
    // request then still goes through the one in force at the press.
    CompanyOperationsRepository repository = *m_inputs.repository;
    whenDone(
        askQuestion(this, shiftRecordChangeQuestion(restore)), this,
        [this, repository, restore, section, id](bool confirmed) mutable {
            if (!confirmed)
                return;
            whenDone(
                restore ? repository.restore(section, id) : repository.archive(section, id), this,
                [this] { emit changed(); },
                [this](std::exception_ptr error) { emit failed(tenantApiMessage(error)); });
        },
        [](std::exception_ptr) {});
}

// Does nothing without a repository, as there is nowhere to save to; the other actions of the tab
// begin with the same check.
void ShiftManagementTab::createShift()
{
    if (!m_inputs.repository)
        return;
    reportSaved(showShiftDialog(this, *m_inputs.repository));
}

void ShiftManagementTab::createAssignment()
{
    if (!m_inputs.repository)
        return;
    // The dialog needs at least one employee and one shift to choose from. If either is missing,
    // the prerequisite is reported through the failure signal and no dialog opens; missing offices
    // don't matter, since an assignment can be company-wide.
    if (m_inputs.employees.isEmpty() || m_inputs.shifts.isEmpty()) {
        emit failed(shift_rules::kAssignmentPrerequisite.toString());
        return;
    }
    reportSaved(showAssignmentDialog(this, *m_inputs.repository,
                                     {.employees = m_inputs.employees,
                                      .shifts = m_inputs.shifts,
                                      .offices = m_inputs.offices,
                                      .today = m_inputs.today}));
}

// Turns a dialog's result into the tab's signals: true emits changed, an error emits failed with
// its message, and false, a dialog that was left, emits neither.
void ShiftManagementTab::reportSaved(QFuture<bool> saved)
{
    whenDone(
        std::move(saved), this,
        [this](bool done) {
            if (done)
                emit changed();
        },
        [this](std::exception_ptr error) { emit failed(tenantApiMessage(error)); });
}

} // namespace velmora

#include "moc_shift_management_tab.cpp"
