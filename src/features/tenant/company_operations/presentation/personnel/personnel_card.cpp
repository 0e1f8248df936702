/*
 * Lays out one employee as a column of labels with a row of buttons below, all built once in the
 * constructor. The archived flag decides which buttons exist, and a click leaves the card as a
 * signal carrying its own copy of the employee. The card changes no data itself, so whoever
 * listens has to act on the signal.
 */
#include "features/tenant/company_operations/presentation/personnel/personnel_card.h"

#include "shared/widgets/outlined_button.h"
#include "shared/widgets/token_label.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace velmora {

namespace {

TokenLabel* personnelCardLine(const QString& text, TokenLabel::Role role, qreal size,
                              QFont::Weight weight, QWidget* parent)
{
    auto* label = new TokenLabel(text, role, size, weight, parent);
    // Names and titles are data: a value that looks like HTML could otherwise be rendered as
    // markup instead of shown as typed.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    return label;
}

} // namespace

PersonnelCard::PersonnelCard(const EmployeeModel& employee, bool archived, QWidget* parent)
    : GlassSurface(18, 20, parent)
    , m_employee(employee)
{
    setObjectName(u"personnelCard-"_s + employee.id);
    auto* content = new QWidget(this);
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    // A name of spaces alone counts as missing, but any other is shown untrimmed, whereas the job
    // title below is shown trimmed.
    auto* name = personnelCardLine(employee.fullName.trimmed().isEmpty() ? u"İsimsiz personel"_s
                                                                         : employee.fullName,
                                   TokenLabel::Role::Primary, 16, QFont::Bold, content);
    name->setObjectName(u"personnelCardName"_s);
    column->addWidget(name);
    const QString title = employee.jobTitle.trimmed();
    column->addWidget(personnelCardLine(title.isEmpty() ? u"Görev tanımlanmadı"_s : title,
                                        TokenLabel::Role::Secondary, 13, QFont::Normal, content));
    if (!employee.employeeCode.isEmpty())
        column->addWidget(personnelCardLine(employee.employeeCode, TokenLabel::Role::Muted, 12,
                                            QFont::Medium, content));
    column->addSpacing(6);
    auto* action = archived ? new OutlinedButton(u"Geri yükle"_s, u"restore"_s)
                            : new OutlinedButton(u"Arşive kaldır"_s, u"archive"_s);
    action->setParent(content);
    action->setObjectName(archived ? u"restoreEmployee"_s : u"archiveEmployee"_s);
    // m_employee is sent rather than the constructor's argument, a reference that may no longer be
    // valid when the click comes.
    connect(action, &OutlinedButton::clicked, this, [this, archived] {
        if (archived)
            emit restoreRequested(m_employee);
        else
            emit archiveRequested(m_employee);
    });
    auto* actions = new QHBoxLayout;
    actions->setSpacing(8);
    // An archived card gets no file button, so openRequested can come only from a live employee.
    if (!archived) {
        auto* open = new OutlinedButton(u"Dosyayı aç"_s, u"folder_open"_s);
        open->setParent(content);
        open->setObjectName(u"openEmployeeFile"_s);
        connect(open, &OutlinedButton::clicked, this, [this] { emit openRequested(m_employee); });
        actions->addWidget(open);
    }
    actions->addWidget(action);
    actions->addStretch(1);
    column->addLayout(actions);
    setContent(content);
    setAccessibleName(employee.fullName);
}

} // namespace velmora

#include "moc_personnel_card.cpp"
