#pragma once

#include "features/tenant/company_operations/data/employee_cost_model.h"
#include "features/tenant/company_operations/data/employee_inputs.h"
#include "features/tenant/company_operations/data/employee_leave_model.h"
#include "features/tenant/company_operations/data/employee_model.h"
#include "shared/format/wire_labels.h"

#include <array>
#include <optional>
#include <QDate>
#include <QList>
#include <QString>
#include <QTimeZone>

namespace velmora::employee_file_rules {

inline constexpr std::array<WireLabel, 7> kCostTypes{{{u"SALARY", u"Maaş"},
                                                      {u"SSI", u"SGK"},
                                                      {u"BONUS", u"Prim / ikramiye"},
                                                      {u"ADVANCE", u"Avans"},
                                                      {u"BENEFIT", u"Yan hak"},
                                                      {u"DEDUCTION", u"Kesinti"},
                                                      {u"OTHER", u"Diğer"}}};
inline constexpr std::array<WireLabel, 5> kLeaveTypes{{{u"ANNUAL", u"Yıllık izin"},
                                                       {u"SICK", u"Sağlık raporu"},
                                                       {u"UNPAID", u"Ücretsiz izin"},
                                                       {u"EXCUSE", u"Mazeret izni"},
                                                       {u"OTHER", u"Diğer"}}};

// The profile's width steps: the header block and four groups to a line from the wide step,
// two from the middle one, one below it.
inline constexpr int kProfileWideWidth = 1050;
inline constexpr int kProfileMiddleWidth = 680;
inline constexpr int kProfileHeaderWidth = 280;
inline constexpr int kProfileGroupGap = 14;

// Seven asterisks and the last four digits of an 11-digit number; a number of any other length
// is not a valid one and could be shown almost whole by a cut, so it shows asterisks only.
// "—" when there is none.
QString maskedIdentityNumber(const QString& number);
// The first six and last four characters of a 26-character IBAN with the middle starred;
// any other length shows asterisks only. "—" when there is none.
QString maskedIban(const QString& iban);
// "45.0 saat", "37.5 saat", "-40.0 saat"; beyond the shared cap "999999999.0+ saat".
QString weeklyHoursText(double hours);
// The first letters of the first two words, upper-cased the Turkish way ("ayşe nur kaya": "AN").
QString profileInitials(const QString& fullName);
// The same letters as they are written ("ayşe nur kaya": "an").
QString cardInitials(const QString& fullName);
// Groups on one line for an inner width, and the width of one of them.
int profileGroupsPerLine(int width);
int profileGroupWidth(int width);

struct ProfileRow {
    QString label;
    QString value;
};
struct ProfileGroup {
    QString title;
    QList<ProfileRow> rows;
};

// The four groups of the employee's file, their rows in order, the secrets masked.
QList<ProfileGroup> profileGroups(const EmployeeModel& employee);
// "Aktif personel" for an active employee, "İşten ayrılmış" for any other status.
QString profileStatusText(const QString& status);
// The line under the name: the title (or "Görev belirtilmedi") and the employee's code.
QString profileRoleLine(const EmployeeModel& employee);

// A cost type's label in the history ("OTHER" reads "Diğer maliyet" there, where it stands
// without the form's heading); a type this client does not know reads "Personel maliyeti".
QString costTypeLabel(const QString& costType);

// The history's days: an ISO-8601 day or instant as "dd.MM.yyyy" of its own calendar fields;
// with the time, the instant in `zone` as "dd.MM.yyyy HH:mm". "—" when missing or unreadable.
QString historyDay(const std::optional<QString>& text);
QString historyMoment(const std::optional<QString>& text, const QTimeZone& zone);

// One cost of the history: its label and amount ("—" for an amount that is not a number), and
// its lines (payment day, period, recording moment when known, description when given).
QString costHistoryTitle(const EmployeeCostModel& cost);
QString costHistoryDetails(const EmployeeCostModel& cost, const QTimeZone& zone);
// One leave of the history on one line: its days as sent, the count, the approval, the note.
QString leaveHistoryLine(const EmployeeLeaveModel& leave);

// The status line of an employee's card.
QString fileCardStatus(const QString& status, bool archived);
// What the card reads to assistive technology: the name and what a press does.
QString fileCardAccessibleName(const QString& fullName, bool archived);

// The login badge of the card follows the account, never a password: a temporary one while the
// employee must still change it, an active one for a login that need not, none without a login.
enum class LoginBadge { None, Temporary, Active };
LoginBadge loginBadge(const EmployeeModel& employee);

struct DayRange {
    QDate first;
    QDate last;
};

// The cost's payment day: from 2000 up to today, no day ahead.
DayRange costPaymentDays(QDate today);
// A leave's days: from 2020 to the end of the fifth year after this one.
DayRange leaveDays(QDate today);
// A termination day: from the hire day up to 2100.
DayRange terminationDays(QDate hireDate);
// The day the termination picker starts on: today, or the hire day when that is still ahead.
QDate terminationStartDay(QDate today, QDate hireDate);

struct CostEntry {
    QString costType = QStringLiteral("SALARY");
    QDate paidOn;
    QString amountText;
    QString description;
};
struct LeaveEntry {
    QString leaveType = QStringLiteral("ANNUAL");
    QDate startsOn;
    QDate endsOn;
    QString notes;
};
struct TerminationEntry {
    QDate day;
    QString reason;
};

// The check before sending: the message to show, or none when the entry may be sent.
std::optional<QString> costError(const CostEntry& entry);
std::optional<QString> leaveError(const LeaveEntry& entry);
std::optional<QString> terminationError(const TerminationEntry& entry);

// What entries that passed their check send.
EmployeeCostDraft costDraft(const CostEntry& entry);
EmployeeLeaveDraft leaveDraft(const LeaveEntry& entry);
EmployeeTermination termination(const TerminationEntry& entry);

} // namespace velmora::employee_file_rules
