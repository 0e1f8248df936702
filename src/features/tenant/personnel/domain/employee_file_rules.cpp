#include "features/tenant/personnel/domain/employee_file_rules.h"

#include "core/json/json_reader.h"
#include "core/money/money.h"
#include "features/tenant/personnel/domain/employee_form_rules.h"
#include "shared/format/date_formats.h"
#include "shared/forms/input_rules.h"

#include <QDateTime>
#include <QJsonValue>
#include <QLocale>
#include <QRegularExpression>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace velmora::employee_file_rules {

namespace {

constexpr qsizetype kEmployeeFileIdentityLength = 11;
constexpr qsizetype kEmployeeFileIbanLength = 26;

QString employeeFileInitials(const QString& fullName)
{
    static const QRegularExpression spaces(u"\\s+"_s);
    const QStringList words = fullName.trimmed().split(spaces, Qt::SkipEmptyParts);
    QString initials;
    for (qsizetype i = 0; i < words.size() && i < 2; ++i)
        initials += words.at(i).left(1);
    return initials;
}

QString employeeFileOr(const std::optional<QString>& value, const QString& fallback)
{
    return value && !value->trimmed().isEmpty() ? *value : fallback;
}

QString employeeFileJoined(std::initializer_list<std::optional<QString>> parts)
{
    QStringList set;
    for (const std::optional<QString>& part : parts) {
        if (part && !part->trimmed().isEmpty())
            set.append(*part);
    }
    return set.isEmpty() ? u"—"_s : set.join(u" · "_s);
}

template <typename Table>
QString employeeFileChoice(const Table& table, const std::optional<QString>& wire)
{
    return wire ? wire_labels::find(table, *wire).value_or(u"—"_s) : u"—"_s;
}

// A value the service sends to be shown as it is: a text, or a number in its shortest form.
QString employeeFileWireText(const QJsonValue& value)
{
    if (value.isString())
        return value.toString();
    if (value.isDouble())
        return QString::number(value.toDouble(), 'g', 15);
    return u"—"_s;
}

// An optional text given with something to show.
bool employeeFileIsPresent(const QJsonValue& value)
{
    return value.isString() && !value.toString().trimmed().isEmpty();
}

} // namespace

QList<ProfileGroup> profileGroups(const EmployeeModel& e)
{
    const QString dash = u"—"_s;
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

QString maskedIdentityNumber(const QString& number)
{
    if (number.isEmpty())
        return u"—"_s;
    if (number.size() != kEmployeeFileIdentityLength)
        return u"*******"_s;
    return u"*******"_s + number.mid(7);
}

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
    return QString::number(hours, 'f', 1) + u" saat"_s;
}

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
    return wire_labels::find(kHistoryCostTypes, costType).value_or(u"Personel maliyeti"_s);
}

QString historyDay(const QJsonValue& value)
{
    const QString text = value.toString().trimmed();
    const QDate day = QDate::fromString(text, Qt::ISODate);
    if (day.isValid())
        return formatDay(day);
    const QDateTime moment = QDateTime::fromString(text, Qt::ISODateWithMs);
    return moment.isValid() ? formatDay(moment.date()) : u"—"_s;
}

QString historyMoment(const QJsonValue& value, const QTimeZone& zone)
{
    const QString text = value.toString().trimmed();
    QDateTime moment = QDateTime::fromString(text, Qt::ISODateWithMs);
    if (!moment.isValid()) {
        const QDate day = QDate::fromString(text, Qt::ISODate);
        if (!day.isValid())
            return u"—"_s;
        moment = day.startOfDay(zone);
    }
    return formatDayTime(moment.toTimeZone(zone));
}

QString costHistoryTitle(const QJsonObject& cost)
{
    const std::optional<Money> amount = Money::fromWire(cost.value(u"amount"));
    return costTypeLabel(cost.value(u"cost_type").toString()) + u" · "_s
           + (amount ? amount->toDisplayText() : u"—"_s);
}

QString costHistoryDetails(const QJsonObject& cost, const QTimeZone& zone)
{
    QStringList lines{u"Ödeme tarihi: "_s + historyDay(cost.value(u"occurred_on")),
                      u"Ait olduğu dönem: "_s + employeeFileWireText(cost.value(u"period_month"))
                          + u"/"_s + employeeFileWireText(cost.value(u"period_year"))};
    if (employeeFileIsPresent(cost.value(u"created_at")))
        lines.append(u"Sisteme kayıt: "_s + historyMoment(cost.value(u"created_at"), zone));
    if (employeeFileIsPresent(cost.value(u"description")))
        lines.append(cost.value(u"description").toString());
    return lines.join(u'\n');
}

QString leaveHistoryLine(const QJsonObject& leave)
{
    QString line = employeeFileWireText(leave.value(u"starts_on")) + u" – "_s
                   + employeeFileWireText(leave.value(u"ends_on")) + u" · "_s
                   + employeeFileWireText(leave.value(u"total_days")) + u" gün · "_s
                   + (leave.value(u"approved").toBool() ? u"Onaylı"_s : u"Onay bekliyor"_s);
    if (employeeFileIsPresent(leave.value(u"notes")))
        line += u" · "_s + leave.value(u"notes").toString();
    return line;
}

QString fileCardStatus(const QString& status, bool archived)
{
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

DayRange leaveDays(QDate today)
{
    return {QDate(2020, 1, 1), QDate(today.year() + 5, 12, 31)};
}

DayRange terminationDays(QDate hireDate)
{
    return {hireDate, QDate(2100, 1, 1)};
}

QDate terminationStartDay(QDate today, QDate hireDate)
{
    return hireDate.isValid() && hireDate > today ? hireDate : today;
}

std::optional<QString> costError(const CostEntry& entry)
{
    const std::optional<Money> amount = InputRules::tryParseCurrency(entry.amountText);
    if (!amount || amount->sign() <= 0)
        return u"Geçerli bir tutar girin."_s;
    return std::nullopt;
}

std::optional<QString> leaveError(const LeaveEntry& entry)
{
    if (entry.endsOn < entry.startsOn)
        return u"Bitiş tarihi başlangıçtan önce olamaz."_s;
    return std::nullopt;
}

std::optional<QString> terminationError(const TerminationEntry& entry)
{
    if (InputRules::trimmedLength(entry.reason) < 2)
        return u"İşten çıkış gerekçesi zorunludur."_s;
    return std::nullopt;
}

QJsonObject costBody(const CostEntry& entry)
{
    const Money amount = InputRules::tryParseCurrency(entry.amountText).value_or(Money());
    return {{u"cost_type"_s, entry.costType},
            {u"period_year"_s, entry.paidOn.year()},
            {u"period_month"_s, entry.paidOn.month()},
            {u"amount"_s, amount.toWireText()},
            {u"occurred_on"_s, json::dayText(entry.paidOn)},
            {u"description"_s, json::trimmedOrNull(entry.description)},
            {u"create_expense"_s, true},
            {u"payment_status"_s, u"PAID"_s}};
}

QJsonObject leaveBody(const LeaveEntry& entry)
{
    return {{u"leave_type"_s, entry.leaveType},
            {u"starts_on"_s, json::dayText(entry.startsOn)},
            {u"ends_on"_s, json::dayText(entry.endsOn)},
            {u"approved"_s, true},
            {u"notes"_s, json::trimmedOrNull(entry.notes)}};
}

QJsonObject terminationBody(const TerminationEntry& entry)
{
    return {{u"termination_date"_s, json::dayText(entry.day)},
            {u"reason"_s, entry.reason.trimmed()}};
}

} // namespace velmora::employee_file_rules
