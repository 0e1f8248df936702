/*
 * Turns an employee's record and its cost and leave history into the Turkish texts shown for them,
 * and checks and packs what is entered for a new cost, leave or termination. The functions keep no
 * state and work only from their arguments; today's date and the time zone are passed in too.
 * Missing values mostly become a dash or a phrase. For entries, the error functions are meant to
 * run before the draft builders, which don't refuse anything themselves.
 */
#include "features/tenant/personnel/domain/employee_file_rules.h"

#include "core/money/money.h"
#include "features/tenant/personnel/domain/employee_form_rules.h"
#include "shared/format/date_formats.h"
#include "shared/format/shown_figure.h"
#include "shared/forms/input_rules.h"

#include <QDateTime>
#include <QLocale>
#include <QRegularExpression>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace velmora::employee_file_rules {

namespace {

constexpr qsizetype kEmployeeFileIdentityLength = 11;
constexpr qsizetype kEmployeeFileIbanLength = 26;

// Takes the first character of at most two words, in the case they are written. "ilk orta son"
// gives "io"; a blank name gives an empty text.
QString employeeFileInitials(const QString& fullName)
{
    static const QRegularExpression spaces(u"\\s+"_s);
    const QStringList words = fullName.trimmed().split(spaces, Qt::SkipEmptyParts);
    QString initials;
    for (qsizetype i = 0; i < words.size() && i < 2; ++i)
        initials += words.at(i).left(1);
    return initials;
}

// Blank counts as missing, but a value that passes is returned as it stands, without trimming.
QString employeeFileOr(const std::optional<QString>& value, const QString& fallback)
{
    return value && !value->trimmed().isEmpty() ? *value : fallback;
}

// Missing and blank parts are left out together with their separator, so a street and a city
// without a district read "street · city". The dash appears only when no part is left.
QString employeeFileJoined(std::initializer_list<std::optional<QString>> parts)
{
    QStringList set;
    for (const std::optional<QString>& part : parts) {
        if (part && !part->trimmed().isEmpty())
            set.append(*part);
    }
    return set.isEmpty() ? u"—"_s : set.join(u" · "_s);
}

// A missing value and one the table doesn't know both read as a dash, so an unknown code isn't
// shown here.
template <typename Table>
QString employeeFileChoice(const Table& table, const std::optional<QString>& wire)
{
    return wire ? wire_labels::find(table, *wire).value_or(u"—"_s) : u"—"_s;
}

// A value the service sends to be shown as it is: a text, or a number in its shortest form.
QString employeeFileWireText(const std::optional<QString>& text)
{
    // Only a missing value becomes the dash. An empty text stays empty, unlike in employeeFileOr.
    return text.value_or(u"—"_s);
}

} // namespace

QList<ProfileGroup> profileGroups(const EmployeeModel& e)
{
    const QString dash = u"—"_s;
    // A missing birth date reaches formatDay as an invalid QDate, and the birthplace is added
    // whether or not there is a date.
    QString birth = formatDay(e.birthDate.value_or(QDate()));
    if (e.birthPlace && !e.birthPlace->trimmed().isEmpty())
        birth += u" · "_s + *e.birthPlace;
    return {
        {u"Kimlik bilgileri"_s,
         {{u"T.C. kimlik"_s, maskedIdentityNumber(e.tcIdentityNumber.value_or(QString()))},
          {u"Doğum"_s, birth},
          {u"Cinsiyet"_s, employeeFileChoice(employee_form_rules::kGenders, e.gender)},
          {u"Uyruk"_s, employeeFileOr(e.nationality, dash)},
          {u"Medeni durum"_s,
           employeeFileChoice(employee_form_rules::kMaritalStatuses, e.maritalStatus)}}},
        {u"İletişim ve acil durum"_s,
         {{u"Telefon"_s, employeeFileOr(e.phoneE164, dash)},
          {u"E-posta"_s, employeeFileOr(e.email, dash)},
          {u"Adres"_s, employeeFileJoined({e.addressLine, e.district, e.city})},
          {u"Acil durum"_s, employeeFileJoined({e.emergencyContactName, e.emergencyContactRelation,
                                                e.emergencyContactPhone})}}},
        {u"Çalışma bilgileri"_s,
         {{u"Bağlı ofis"_s, employeeFileOr(e.officeName, u"Şirket geneli"_s)},
          {u"Departman"_s, employeeFileOr(e.department, dash)},
          {u"Personel kategorisi"_s, employeeFileOr(e.categoryName, u"Kategorisiz"_s)},
          {u"Bağlı yönetici"_s, employeeFileOr(e.managerName, u"Yönetici atanmamış"_s)},
          {u"Çalışma türü"_s,
           wire_labels::labelOrValue(employee_form_rules::kEmploymentTypes, e.employmentType)},
          {u"İşe giriş"_s, formatDay(e.hireDate)},
          {u"İşten çıkış"_s, formatDay(e.terminationDate.value_or(QDate()))},
          {u"Haftalık süre"_s, weeklyHoursText(e.weeklyHours)}}},
        {u"Bordro ve ödeme"_s,
         {{u"Aylık toplam işveren maliyeti"_s, e.monthlyEmployerCost.toDisplayText()},
          {u"Brüt ücret"_s, e.monthlySalary.toDisplayText()},
          {u"Net ücret (bordrodan)"_s, e.monthlyNetSalary.toDisplayText()},
          {u"SGK işveren payı"_s, e.monthlySsiCost.toDisplayText()},
          {u"SGK sicil"_s, employeeFileOr(e.sgkRegistrationNumber, dash)},
          {u"Yıllık izin hakkı"_s, QString::number(e.annualLeaveDays) + u" gün"_s},
          {u"Banka"_s, employeeFileOr(e.bankName, dash)},
          {u"IBAN"_s, maskedIban(e.iban.value_or(QString()))}}},
    };
}

QString profileStatusText(const QString& status)
{
    return status == u"ACTIVE"_s ? u"Aktif personel"_s : u"İşten ayrılmış"_s;
}

QString profileRoleLine(const EmployeeModel& employee)
{
    const QString title = employee.jobTitle.trimmed();
    return (title.isEmpty() ? u"Görev belirtilmedi"_s : title) + u" · "_s + employee.employeeCode;
}

// Shows the last four of eleven characters: "12345678901" becomes "*******8901". A number of
// another length is hidden entirely, since the split at position 7 suits only the full length.
QString maskedIdentityNumber(const QString& number)
{
    if (number.isEmpty())
        return u"—"_s;
    if (number.size() != kEmployeeFileIdentityLength)
        return u"*******"_s;
    return u"*******"_s + number.mid(7);
}

// Keeps the first six and last four of 26 characters. The twelve stars stand for the 16 between
// them, so they don't tell the length. An IBAN written with spaces has another length and is
// masked whole.
QString maskedIban(const QString& iban)
{
    if (iban.isEmpty())
        return u"—"_s;
    if (iban.size() != kEmployeeFileIbanLength)
        return u"**** **** **** ****"_s;
    return iban.left(6) + u" **** **** **** "_s + iban.right(4);
}

QString weeklyHoursText(double hours)
{
    // As the record holds it, one fraction digit, capped so that an odd figure keeps its line.
    return shownFigure(hours, double(kLargestShownCount), 1) + u" saat"_s;
}

// Uppercases by Turkish rules, where "i" becomes "İ" and not "I": "ilk orta" gives "İO".
// cardInitials leaves the case as written.
QString profileInitials(const QString& fullName)
{
    return QLocale(QLocale::Turkish, QLocale::Turkey).toUpper(employeeFileInitials(fullName));
}

QString cardInitials(const QString& fullName)
{
    return employeeFileInitials(fullName);
}

int profileGroupsPerLine(int width)
{
    if (width >= kProfileWideWidth)
        return 4;
    return width >= kProfileMiddleWidth ? 2 : 1;
}

// The gaps lie only between groups, so four per line take off three gaps before the division. The
// division rounds down, so the groups never add up to more than the width, and at most three
// pixels stay unused.
int profileGroupWidth(int width)
{
    const int perLine = profileGroupsPerLine(width);
    return (width - kProfileGroupGap * (perLine - 1)) / perLine;
}

QString costTypeLabel(const QString& costType)
{
    static constexpr std::array<WireLabel, 7> kHistoryCostTypes{{{u"SALARY", u"Maaş"},
                                                                 {u"SSI", u"SGK"},
                                                                 {u"BONUS", u"Prim / ikramiye"},
                                                                 {u"ADVANCE", u"Avans"},
                                                                 {u"BENEFIT", u"Yan hak"},
                                                                 {u"DEDUCTION", u"Kesinti"},
                                                                 {u"OTHER", u"Diğer maliyet"}}};
    // A type outside the table gets a general label, so the history line still has a title.
    return wire_labels::find(kHistoryCostTypes, costType).value_or(u"Personel maliyeti"_s);
}

// Accepts a plain day or a full ISO moment. No time zone is applied, so the day shown is the one
// written in the text; anything unreadable becomes a dash.
QString historyDay(const std::optional<QString>& sent)
{
    const QString text = sent.value_or(QString()).trimmed();
    const QDate day = QDate::fromString(text, Qt::ISODate);
    if (day.isValid())
        return formatDay(day);
    const QDateTime moment = QDateTime::fromString(text, Qt::ISODateWithMs);
    return moment.isValid() ? formatDay(moment.date()) : u"—"_s;
}

QString historyMoment(const std::optional<QString>& sent, const QTimeZone& zone)
{
    const QString text = sent.value_or(QString()).trimmed();
    QDateTime moment = QDateTime::fromString(text, Qt::ISODateWithMs);
    if (!moment.isValid()) {
        const QDate day = QDate::fromString(text, Qt::ISODate);
        if (!day.isValid())
            return u"—"_s;
        moment = day.startOfDay(zone);
    }
    // Here the moment is converted to the given zone, which can change the day: 22:30 UTC is shown
    // as 01:30 on the next day in a zone three hours ahead.
    return formatDayTime(moment.toTimeZone(zone));
}

QString costHistoryTitle(const EmployeeCostModel& cost)
{
    return costTypeLabel(cost.costType) + u" · "_s
           + (cost.amount ? cost.amount->toDisplayText() : u"—"_s);
}

// The payment day and the period are always present, with dashes for what is missing, such as
// "5/—" without a year. The record time and description add a line only when they were sent.
QString costHistoryDetails(const EmployeeCostModel& cost, const QTimeZone& zone)
{
    QStringList lines{u"Ödeme tarihi: "_s + historyDay(cost.paidOn),
                      u"Ait olduğu dönem: "_s + employeeFileWireText(cost.periodMonth) + u"/"_s
                          + employeeFileWireText(cost.periodYear)};
    if (cost.createdAt)
        lines.append(u"Sisteme kayıt: "_s + historyMoment(cost.createdAt, zone));
    if (cost.description)
        lines.append(*cost.description);
    return lines.join(u'\n');
}

// The days and the total are shown as sent, without date formatting, for example "2024-05-06 –
// 2024-05-10 · 5 gün · Onaylı".
QString leaveHistoryLine(const EmployeeLeaveModel& leave)
{
    QString line = employeeFileWireText(leave.startsOn) + u" – "_s
                   + employeeFileWireText(leave.endsOn) + u" · "_s
                   + employeeFileWireText(leave.totalDays) + u" gün · "_s
                   + (leave.approved ? u"Onaylı"_s : u"Onay bekliyor"_s);
    if (leave.notes)
        line += u" · "_s + *leave.notes;
    return line;
}

QString fileCardStatus(const QString& status, bool archived)
{
    // Archiving is tested first, so it hides the employment status: an archived employee who has
    // left reads "Arşivde".
    if (archived)
        return u"Arşivde"_s;
    if (status == u"LEFT")
        return u"İşten ayrıldı"_s;
    return status == u"ON_LEAVE" ? u"İzinli"_s : u"Aktif"_s;
}

QString fileCardAccessibleName(const QString& fullName, bool archived)
{
    return fullName + u", "_s + (archived ? u"geri yükle"_s : u"personel dosyasını aç"_s);
}

// Without a temporary password there is no badge, whatever mustChangePassword says; that flag only
// chooses between the other two.
LoginBadge loginBadge(const EmployeeModel& employee)
{
    if (!employee.carriesTemporaryPassword)
        return LoginBadge::None;
    return employee.mustChangePassword ? LoginBadge::Temporary : LoginBadge::Active;
}

DayRange costPaymentDays(QDate today)
{
    return {QDate(2000, 1, 1), today};
}

// The end moves with the current year: on any day of 2024 it is 31 December 2029.
DayRange leaveDays(QDate today)
{
    return {QDate(2020, 1, 1), QDate(today.year() + 5, 12, 31)};
}

DayRange terminationDays(QDate hireDate)
{
    return {hireDate, QDate(2100, 1, 1)};
}

// Keeps the starting day inside terminationDays, which begins at the hire date. With today 1 May
// and a hire date of 10 May it gives 10 May; with an invalid hire date it gives today.
QDate terminationStartDay(QDate today, QDate hireDate)
{
    return hireDate.isValid() && hireDate > today ? hireDate : today;
}

std::optional<QString> costError(const CostEntry& entry)
{
    const std::optional<Money> amount = InputRules::tryParseCurrency(entry.amountText);
    // Text that can't be parsed, zero and negative amounts all get the same message.
    if (!amount || amount->sign() <= 0)
        return u"Geçerli bir tutar girin."_s;
    return std::nullopt;
}

std::optional<QString> leaveError(const LeaveEntry& entry)
{
    // Equal days pass, so a leave of a single day is allowed.
    if (entry.endsOn < entry.startsOn)
        return u"Bitiş tarihi başlangıçtan önce olamaz."_s;
    return std::nullopt;
}

std::optional<QString> terminationError(const TerminationEntry& entry)
{
    // The length is measured after trimming, so spaces don't count and a single character is
    // refused.
    if (InputRules::trimmedLength(entry.reason) < 2)
        return u"İşten çıkış gerekçesi zorunludur."_s;
    return std::nullopt;
}

// Parses the amount again by the rule costError uses. Text that doesn't parse would silently
// become a default Money, so costError has to pass first.
EmployeeCostDraft costDraft(const CostEntry& entry)
{
    return {entry.costType, entry.paidOn,
            InputRules::tryParseCurrency(entry.amountText).value_or(Money()), entry.description};
}

EmployeeLeaveDraft leaveDraft(const LeaveEntry& entry)
{
    return {entry.leaveType, entry.startsOn, entry.endsOn, entry.notes};
}

// The reason is handed over as typed; the trimming in terminationError serves only its length
// check.
EmployeeTermination termination(const TerminationEntry& entry)
{
    return {entry.day, entry.reason};
}

} // namespace velmora::employee_file_rules
