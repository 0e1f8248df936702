/*
 * Builds the form that creates or edits an employee and turns its fields into a repository
 * request. The constructor lets four section methods create the fields, then, for an existing
 * record, loads the stored values over them. Text fields are registered in m_texts under their key
 * by text(), and this map drives loading, validation and reading alike, while dropdowns and dates
 * have members of their own. On submit, FormSubmission calls request(), which validates, gathers
 * values() into a draft and creates or updates. showEmployeeForm puts the form and its actions in
 * a modal.
 */
#include "features/tenant/personnel/presentation/employee_form.h"

#include "features/tenant/personnel/presentation/personnel_dialogs.h"
#include "shared/forms/basic_input_formatters.h"
#include "shared/forms/input_rules.h"
#include "shared/kit/form_submission.h"
#include "shared/widgets/app_date_field.h"
#include "shared/widgets/app_dropdown_form_field.h"
#include "shared/widgets/app_modal.h"
#include "shared/widgets/app_modal_section.h"
#include "shared/widgets/app_text_field.h"
#include "shared/widgets/date_picker.h"
#include "shared/widgets/text_button.h"
#include "shared/widgets/token_label.h"
#include "shared/widgets/token_label_spec.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace velmora {

namespace rules = employee_form_rules;

namespace {

// Letters, digits and spaces only: what an IBAN is typed with.
class EmployeeIbanCharacters final : public TextInputFormatter {
public:
    // Rebuilds the text from the kept characters and moves the cursor along by counting only those
    // kept before it. Pasting TR12-34 with the cursor after the dash, at 5, gives TR1234 with the
    // cursor at 4. The previous value is not needed, as each edit is filtered as a whole.
    TextEditValue formatEditUpdate(const TextEditValue&,
                                   const TextEditValue& newValue) const override
    {
        TextEditValue result;
        for (qsizetype i = 0; i < newValue.text.size(); ++i) {
            const QChar c = newValue.text.at(i);
            // Plain ASCII ranges are compared on purpose of the result: isLetter() or isDigit()
            // would also let through characters such as İ or non-Latin digits.
            const bool kept = (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'z')
                              || (c >= u'A' && c <= u'Z') || c == u' ';
            if (!kept)
                continue;
            if (i < newValue.cursor)
                ++result.cursor;
            result.text.append(c);
        }
        return result;
    }
};

// Wraps the single limit in the list type the field configuration takes.
QList<std::shared_ptr<const TextInputFormatter>> employeeFormLimit(qsizetype length)
{
    return {std::make_shared<LengthLimitingFormatter>(length)};
}

// A stored choice the list no longer offers stays chosen under `label`.
void employeeFormKeepChoice(AppDropdownFormField* field, const std::optional<QString>& stored,
                            const QString& label)
{
    // Nothing stored leaves the current choice alone, which is the empty first option set when the
    // dropdown was built.
    if (!stored)
        return;
    field->setValue(stored);
    // An index below zero after setValue means no option carries the id. The option is then added
    // and the value set again, as the first attempt had nothing to select. Without this, saving an
    // unrelated change would lose, say, the link to an archived office.
    if (field->currentIndex() < 0) {
        field->addOption(label, *stored);
        field->setValue(stored);
    }
}

} // namespace

EmployeeForm::EmployeeForm(CompanyOperationsRepository repository, EmployeeFormInputs inputs,
                           QWidget* parent)
    : QWidget(parent)
    , m_repository(std::move(repository))
    , m_inputs(std::move(inputs))
{
    setObjectName(u"employeeForm"_s);
    // The callback captures this and runs only on submit, when all sections exist. The submission
    // is made before the layout is filled, since its error line is added to the same column.
    m_submission =
        new FormSubmission(this, {.submitText = u"Personeli kaydet"_s, .submitIcon = u"check"_s},
                           [this] { return request(); });
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(16);

    m_category = dropdown(u"employeeCategory"_s, u"Personel kategorisi (opsiyonel)"_s);
    // The empty value stands for no category; values() turns it back into nullopt, so it is never
    // sent as an id. Office and manager follow the same pattern.
    m_category->addOption(u"Kategori seçilmedi"_s, QString());
    for (const EmployeeCategoryModel& category : std::as_const(m_inputs.categories))
        m_category->addOption(category.name, category.id);
    m_category->setValue(std::optional(QString()));
    column->addWidget(withHelp(m_category, u"Personel kategorisi"_s,
                               u"Personeli güvenlik, temizlik veya oluşturduğunuz başka bir görev "
                               u"grubunda sınıflandırır. Listeleme, filtreleme ve personel "
                               u"planlamasında kullanılır."_s));
    // The sections must run before the record is loaded below: they create the text fields in
    // m_texts and set m_manager, m_office, m_hire, m_birth and the other dropdowns.
    column->addWidget(personalSection());
    column->addWidget(addressSection());
    column->addWidget(organisationSection());
    column->addWidget(bankSection());
    column->addWidget(m_submission->errorLine());

    // A new employee keeps the defaults the sections have just set, such as 45 hours and today's
    // hire date.
    if (!m_inputs.record)
        return;
    const rules::EmployeeFormValues stored = rules::storedValues(*m_inputs.record);
    // Each key from storedValues needs a field registered by text() under exactly the same key,
    // because value() returns a null pointer for a key the map does not hold. A new stored text
    // therefore needs its field in a section first.
    for (auto text = stored.texts.cbegin(); text != stored.texts.cend(); ++text)
        m_texts.value(text.key())->setText(text.value());
    employeeFormKeepChoice(m_category, stored.categoryId, u"Listede olmayan kayıt"_s);
    employeeFormKeepChoice(m_office, stored.officeId, u"Arşivlenmiş ofis"_s);
    employeeFormKeepChoice(m_manager, stored.managerId, u"Listede olmayan kayıt"_s);
    // A record without a valid hire date shows today, and saving it then sends today as the hire
    // date. A missing birth date is kept apart from that: it becomes an invalid QDate, which the
    // field shows as empty.
    m_hire->setDate(stored.hireDate.isValid() ? stored.hireDate : m_inputs.today);
    m_birth->setDate(stored.birthDate.value_or(QDate()));
    // A stored code the list does not offer stays chosen under its own name.
    const auto choose = [](AppDropdownFormField* field, const QString& code) {
        field->setValue(std::optional(code));
        if (field->currentIndex() < 0) {
            field->addOption(code, code);
            field->setValue(std::optional(code));
        }
    };
    choose(m_gender, stored.gender);
    choose(m_marital, stored.maritalStatus);
    choose(m_employment, stored.employmentType);
}

// The text in created is a default for new employees only. With a record the field starts empty
// and is filled from the stored values, so an employee saved without weekly hours is not shown as
// having 45.
AppTextField* EmployeeForm::text(const QString& key, AppTextFieldConfig config,
                                 const QString& created)
{
    auto* field = new AppTextField(std::move(config), this);
    field->setObjectName(u"employeeField-"_s + key);
    if (!m_inputs.record)
        field->setText(created);
    // Keys must be unique: inserting a second field under the same key replaces the first, which
    // would stay visible but no longer be validated or read.
    m_texts.insert(key, field);
    return field;
}

// Returns a box that holds the field and its help button, to be placed in a layout instead of the
// bare field. The field itself is still reached through m_texts or its member.
QWidget* EmployeeForm::withHelp(QWidget* field, const QString& title, const QString& help)
{
    auto* box = new QWidget(this);
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(4);
    row->addWidget(field, 1);
    auto* button = new TextButton({}, TextButton::Tone::Muted, box);
    // Built from the field's own name, which must therefore be set before this call; the IBAN
    // field gives employeeHelp-employeeField-iban.
    button->setObjectName(u"employeeHelp-"_s + field->objectName());
    button->setIconName(u"help_outline"_s);
    button->setToolTip(title + u" hakkında bilgi"_s);
    button->setAccessibleName(title + u" hakkında bilgi"_s);
    connect(button, &TextButton::clicked, this,
            [this, title, help] { showEmployeeFieldHelp(this, title, help); });
    row->addWidget(button, 0, Qt::AlignTop);
    return box;
}

AppDropdownFormField* EmployeeForm::dropdown(const QString& name, const QString& label)
{
    auto* field = new AppDropdownFormField(label, this);
    field->setObjectName(name);
    return field;
}

// The numbers are stretch factors, so fields of 1 and 1 share the width equally. Aligning to the
// top keeps neighbours in place when one field grows taller through a help text or an error
// message.
QWidget* EmployeeForm::row(std::initializer_list<std::pair<QWidget*, int>> fields)
{
    auto* box = new QWidget(this);
    auto* line = new QHBoxLayout(box);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(12);
    for (const auto& [field, stretch] : fields)
        line->addWidget(field, stretch, Qt::AlignTop);
    return box;
}

QWidget* EmployeeForm::personalSection()
{
    auto* body = new QWidget(this);
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    auto* code = text(u"employee_code"_s, {.label = u"Personel kodu (otomatik)"_s,
                                           .inputFormatters = employeeFormLimit(50)});
    auto* title = text(u"job_title"_s,
                       {.label = u"Görevi / unvanı"_s, .inputFormatters = employeeFormLimit(120)});
    column->addWidget(
        row({{withHelp(code, u"Personel kodu"_s,
                       u"Boş bırakırsanız sistem benzersiz bir personel kodunu otomatik üretir. "
                       u"İsterseniz şirket içindeki kendi kısa kodunuzu da yazabilirsiniz."_s),
              1},
             {withHelp(title, u"Görevi / unvanı"_s,
                       u"Personelin fiilen yaptığı işi belirtir. Örneğin Güvenlik Amiri, Temizlik "
                       u"Görevlisi veya Muhasebe Sorumlusu."_s),
              1}}));

    m_manager = dropdown(u"employeeManager"_s, u"Bağlı yönetici (opsiyonel)"_s);
    m_manager->addOption(u"Yönetici atanmamış"_s, QString());
    // Both are empty for a new employee. For an existing one, managerChoices learns whose form
    // this is and which manager is set now, so it can take both into account when it picks the
    // choices.
    const std::optional<QString> editedId =
        m_inputs.record ? std::optional(m_inputs.record->id) : std::nullopt;
    const std::optional<QString> currentManager =
        m_inputs.record ? m_inputs.record->managerId : std::nullopt;
    const auto managers = rules::managerChoices(m_inputs.employees, editedId, currentManager);
    for (const rules::ManagerChoice& choice : managers)
        m_manager->addOption(choice.label, choice.id);
    m_manager->setValue(std::optional(QString()));
    column->addWidget(withHelp(m_manager, u"Bağlı yönetici"_s,
                               u"Personelin iş ve izin süreçlerinde raporlayacağı üst çalışanı "
                               u"belirtir. Yönetici de önce personel olarak kaydedilmiş "
                               u"olmalıdır."_s));
    // The note follows from the list just built: with no one to choose from, it tells the person
    // to save the manager first and come back.
    auto* managerNote = makeTokenLabel(
        managers.isEmpty() ? u"Önce yönetici olacak personeli kaydedin; ardından bu kaydı "
                             u"düzenleyip bağlayın."_s
                           : u"Bu personelin raporlayacağı aktif çalışanı seçin."_s,
        {.role = TokenLabel::Role::Muted, .size = 12, .wrap = true}, body);
    managerNote->setObjectName(u"employeeManagerNote"_s);
    column->addWidget(managerNote);

    column->addWidget(row(
        {{text(u"first_name"_s, {.label = u"Ad"_s, .inputFormatters = employeeFormLimit(120)}), 1},
         {text(u"middle_name"_s, {.label = u"İkinci ad"_s}), 1},
         {text(u"last_name"_s, {.label = u"Soyad"_s, .inputFormatters = employeeFormLimit(120)}),
          1}}));

    // The keyboard hint only suggests a layout to virtual keyboards. The formatters are what
    // restricts the input, to digits and at most 11 of them, and the validator judges the finished
    // number.
    auto* identity =
        text(u"tc_identity_number"_s,
             {.label = u"T.C. kimlik numarası"_s,
              .keyboard = Qt::ImhDigitsOnly,
              .validator = [](const QString& value) { return InputRules::validateTckn(value); },
              .inputFormatters = {std::make_shared<DigitsOnlyFormatter>(),
                                  std::make_shared<LengthLimitingFormatter>(11)}});
    // Starts without a day, because a birth date may be unknown, and takes no day after today.
    m_birth = new AppDateField(u"Doğum tarihi"_s, QDate(), rules::firstPickableDay(),
                               m_inputs.today, this);
    m_birth->setObjectName(u"employeeBirthDate"_s);
    m_birth->setEmptyText(u"Tarih seçin"_s);
    m_birth->setOpeningDay(m_inputs.today);
    // With no valid day to show, the picker starts at 1 January 1990, which saves paging back from
    // today for most adults; a valid day is passed on unchanged. The limits come from the field
    // and are not repeated here.
    m_birth->setPicker([](QWidget* context, QDate current, QDate first, QDate last) {
        return showDatePicker(context,
                              {.title = u"Doğum tarihi"_s,
                               .firstDate = first,
                               .lastDate = last,
                               .selected = current.isValid() ? current : QDate(1990, 1, 1)});
    });
    column->addWidget(row(
        {{identity, 1}, {m_birth, 1}, {text(u"birth_place"_s, {.label = u"Doğum yeri"_s}), 1}}));

    m_gender = dropdown(u"employeeGender"_s, u"Cinsiyet"_s);
    for (const WireLabel& entry : rules::kGenders)
        m_gender->addOption(entry.label.toString(), entry.wire.toString());
    // The preselected codes here and for marital status and employment type match the fallbacks in
    // values(). Changing a default means changing both places.
    m_gender->setValue(std::optional(u"UNSPECIFIED"_s));
    m_marital = dropdown(u"employeeMaritalStatus"_s, u"Medeni durum"_s);
    for (const WireLabel& entry : rules::kMaritalStatuses)
        m_marital->addOption(entry.label.toString(), entry.wire.toString());
    m_marital->setValue(std::optional(u"SINGLE"_s));
    column->addWidget(row({{m_gender, 1},
                           {m_marital, 1},
                           {text(u"nationality"_s, {.label = u"Uyruk"_s}, u"T.C."_s), 1}}));

    auto* email = text(
        u"email"_s,
        {.kind = AppInputKind::Email, .label = u"Giriş E-postası (Zorunlu) *"_s, .required = true});
    auto* phone = text(u"phone_e164"_s,
                       {.kind = AppInputKind::TurkishPhone, .label = u"Telefon (opsiyonel)"_s});
    column->addWidget(
        row({{withHelp(email, u"Giriş E-postası"_s,
                       u"Personelin sisteme giriş yapacağı kullanıcı adıdır. Bu e-posta adresine "
                       u"otomatik giriş hesabı tanımlanır."_s),
              1},
             {phone, 1}}));
    return new AppModalSection(
        u"badge"_s, u"Personel bilgileri"_s,
        u"Kod boş bırakılırsa otomatik üretilir; diğer bilgiler daha sonra tamamlanabilir."_s, body,
        this);
}

QWidget* EmployeeForm::addressSection()
{
    auto* body = new QWidget(this);
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    column->addWidget(text(u"address_line"_s, {.label = u"Açık adres"_s}));
    column->addWidget(row({{text(u"city"_s, {.label = u"Şehir"_s}), 1},
                           {text(u"district"_s, {.label = u"İlçe"_s}), 1}}));
    column->addWidget(
        row({{text(u"emergency_contact_name"_s, {.label = u"Acil durum kişisi"_s}), 1},
             {text(u"emergency_contact_relation"_s, {.label = u"Yakınlık"_s}), 1},
             {text(u"emergency_contact_phone"_s,
                   {.kind = AppInputKind::TurkishPhone, .label = u"Acil durum telefonu"_s}),
              1}}));
    return new AppModalSection(u"home"_s, u"Adres ve acil durum"_s,
                               u"İletişim adresi ve acil durumda aranacak kişiyi kaydedin."_s, body,
                               this);
}

QWidget* EmployeeForm::organisationSection()
{
    auto* body = new QWidget(this);
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);

    m_office = dropdown(u"employeeOffice"_s, u"Bağlı ofis (opsiyonel)"_s);
    m_office->addOption(u"Şirket geneli"_s, QString());
    // The office name is shown, its id is the value, so two offices with the same name stay
    // distinct choices.
    for (const CompanyOfficeModel& office : std::as_const(m_inputs.offices))
        m_office->addOption(office.name, office.id);
    m_office->setValue(std::optional(QString()));
    // Office field and note are stacked in a box of their own, so that row() treats them as one
    // cell beside the department.
    auto* officeBox = new QWidget(body);
    auto* officeColumn = new QVBoxLayout(officeBox);
    officeColumn->setContentsMargins(0, 0, 0, 0);
    officeColumn->addWidget(withHelp(
        m_office, u"Bağlı ofis"_s,
        u"Personel maliyetinin ilişkilendirileceği şirket ofisini belirtir. Ofis seçenekleri Ofis "
        u"giderleri sayfasındaki kayıtlardan gelir; seçim yapılmazsa şirket geneli kabul "
        u"edilir."_s));
    officeColumn->addWidget(
        makeTokenLabel(u"Ofis giderleri sayfasında tanımlanan şirket ofislerinden seçilir."_s,
                       {.role = TokenLabel::Role::Muted, .size = 12, .wrap = true}, officeBox));
    column->addWidget(
        row({{officeBox, 1},
             {withHelp(text(u"department"_s, {.label = u"Departman (opsiyonel)"_s}), u"Departman"_s,
                       u"Personelin şirket içindeki organizasyon birimini belirtir. Örneğin "
                       u"Operasyon, Muhasebe veya Teknik Hizmetler."_s),
              1}}));

    m_employment = dropdown(u"employeeEmploymentType"_s, u"Çalışma türü"_s);
    for (const WireLabel& entry : rules::kEmploymentTypes)
        m_employment->addOption(entry.label.toString(), entry.wire.toString());
    m_employment->setValue(std::optional(u"FULL_TIME"_s));
    // Starts at today and ends there too, so the picker offers no later hire date. Unlike the
    // birth date, the field begins with a valid day.
    m_hire = new AppDateField(u"İşe giriş tarihi"_s, m_inputs.today, rules::firstPickableDay(),
                              m_inputs.today, this);
    m_hire->setObjectName(u"employeeHireDate"_s);
    // The keyboard hint does not keep other characters out, so the value is left to
    // validateWeeklyHours. The default of 45 is for new employees only.
    auto* hours =
        text(u"weekly_hours"_s,
             {.label = u"Haftalık çalışma saati"_s,
              .keyboard = Qt::ImhFormattedNumbersOnly,
              .validator = [](const QString& value) { return rules::validateWeeklyHours(value); }},
             u"45"_s);
    column->addWidget(
        row({{withHelp(m_employment, u"Çalışma türü"_s,
                       u"Personelin çalışma modelini belirtir. Bordro, planlama ve raporlarda tam "
                       u"zamanlı, yarı zamanlı, belirli süreli, mevsimlik veya stajyer ayrımı için "
                       u"kullanılır."_s),
              1},
             {m_hire, 1},
             {withHelp(hours, u"Haftalık çalışma saati"_s,
                       u"Personelin sözleşmesindeki normal haftalık çalışma süresidir. Vardiya ve "
                       u"kapasite planlamasında referans olarak kullanılır."_s),
              1}}));

    // The three amounts differ only in key, label and note. They go through text() like the other
    // fields, so they are registered in m_texts and come back from values() as text.
    const auto money = [this](const QString& key, const QString& label, const QString& note) {
        auto* field = text(key, {.kind = AppInputKind::Currency, .label = label, .help = note});
        return field;
    };
    column->addWidget(row(
        {{withHelp(money(u"monthly_salary"_s, u"Aylık brüt ücret"_s,
                         u"Çalışan kesintileri yapılmadan önceki bordro ücreti."_s),
                   u"Aylık brüt ücret"_s,
                   u"Vergi, çalışan SGK payı ve diğer bordro kesintileri uygulanmadan önceki "
                   u"aylık ücrettir. İşverenin toplam maliyeti değildir."_s),
          1},
         {withHelp(money(u"monthly_net_salary"_s, u"Aylık net ücret (bordrodan)"_s,
                         u"Çalışana ödenecek net tutarı bordrodan girin; sistem tahmin etmez."_s),
                   u"Aylık net ücret"_s,
                   u"Kesintilerden sonra çalışana ödenecek aylık tutardır. Vergi ve teşvikler "
                   u"değişebildiği için kesin bordro sonucundan girilir; sistem brütten otomatik "
                   u"tahmin yapmaz."_s),
          1}}));
    // An empty cell with the same stretch as the field beside it keeps the employer's share at
    // half width, lined up under the gross salary in the row above.
    auto* spacer = new QWidget(body);
    column->addWidget(row(
        {{withHelp(money(u"monthly_ssi_cost"_s, u"Aylık SGK işveren payı"_s,
                         u"Brüt ücrete eklenen işveren payıdır; çalışanın netinden düşülmez."_s),
                   u"Aylık SGK işveren payı"_s,
                   u"İşverenin brüt ücrete ek olarak ödediği aylık SGK maliyetidir. Çalışanın "
                   u"net maaşından düşülen tutar değildir."_s),
          1},
         {spacer, 1}}));

    // The digits filter rules out a sign or a decimal separator, so only whole, non-negative
    // numbers reach the validator. The default of 14 applies to new employees only.
    auto* leave =
        text(u"annual_leave_days"_s,
             {.label = u"Yıllık izin hakkı (gün)"_s,
              .keyboard = Qt::ImhDigitsOnly,
              .validator = [](const QString& value) { return rules::validateAnnualLeave(value); },
              .inputFormatters = {std::make_shared<DigitsOnlyFormatter>()}},
             u"14"_s);
    column->addWidget(row(
        {{withHelp(text(u"sgk_registration_number"_s, {.label = u"SGK sicil numarası"_s}),
                   u"SGK sicil numarası"_s,
                   u"Personelin sosyal güvenlik ve özlük kayıtlarında kullanılan sicil "
                   u"bilgisidir. Resmî kayıttaki biçimiyle girilmelidir."_s),
          1},
         {withHelp(leave, u"Yıllık izin hakkı"_s,
                   u"Personelin mevcut dönem için tanımlanan ücretli yıllık izin gün sayısıdır. "
                   u"İzin planlama ve kalan hak hesabında kullanılır."_s),
          1}}));
    return new AppModalSection(
        u"apartment"_s, u"Organizasyon ve maliyet"_s,
        u"Ofis bağlantısı opsiyoneldir; sözleşme görevi daha sonra atanabilir."_s, body, this);
}

QWidget* EmployeeForm::bankSection()
{
    auto* body = new QWidget(this);
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    // A Turkish IBAN has 26 characters; written in groups of four it has 6 spaces as well, 32 in
    // all, which just fits the limit. Lower case passes the filter too, so the validator sees what
    // was typed.
    auto* iban = text(
        u"iban"_s,
        {.label = u"IBAN (TR...)"_s,
         .validator = [](const QString& value) { return InputRules::validateTurkishIban(value); },
         .inputFormatters = {std::make_shared<EmployeeIbanCharacters>(),
                             std::make_shared<LengthLimitingFormatter>(32)}});
    // The stretch of 2 gives the IBAN twice the width of the bank name: of 600 pixels to share,
    // 400 against 200.
    column->addWidget(
        row({{text(u"bank_name"_s, {.label = u"Banka"_s}), 1},
             {withHelp(iban, u"IBAN"_s,
                       u"Personelin ücret ödemesinin gönderileceği banka hesabıdır. Personelin "
                       u"adına kayıtlı güncel TR IBAN bilgisi girilmelidir."_s),
              2}}));
    return new AppModalSection(u"account_balance"_s, u"Banka bilgileri"_s,
                               u"Ücret ödemesinde kullanılacak hesabı tanımlayın."_s, body, this);
}

// Reads the form without checking it, so the values may still be invalid; request() validates
// first. The text keys are those given to text(), the same ones storedValues uses on the way in.
employee_form_rules::EmployeeFormValues EmployeeForm::values() const
{
    rules::EmployeeFormValues values;
    for (auto it = m_texts.cbegin(); it != m_texts.cend(); ++it)
        values.texts.insert(it.key(), it.value()->text());
    // Maps both no value and the empty first option to nullopt, so the draft sees one form of "not
    // chosen" for category, office and manager.
    const auto chosen = [](const AppDropdownFormField* field) -> std::optional<QString> {
        const std::optional<QString> id = field->value<QString>();
        return id && !id->isEmpty() ? id : std::nullopt;
    };
    values.categoryId = chosen(m_category);
    values.officeId = chosen(m_office);
    values.managerId = chosen(m_manager);
    values.hireDate = m_hire->date();
    // An empty field yields an invalid QDate, which must not be passed on as a date, so birthDate
    // stays unset.
    if (m_birth->date().isValid())
        values.birthDate = m_birth->date();
    values.gender = m_gender->value<QString>().value_or(u"UNSPECIFIED"_s);
    values.maritalStatus = m_marital->value<QString>().value_or(u"SINGLE"_s);
    values.employmentType = m_employment->value<QString>().value_or(u"FULL_TIME"_s);
    return values;
}

// Goes through the submission and does not call request() directly, so that saving from code takes
// the same path as the form's own button.
void EmployeeForm::save()
{
    m_submission->submit();
}

// Returns nullopt when a field is invalid, in which case nothing is sent. Only text fields are
// validated; dropdowns and dates are limited by their options and ranges instead.
std::optional<QFuture<QVariant>> EmployeeForm::request()
{
    bool valid = true;
    // validate() stands before && valid because && stops at a false left side. If the first of
    // three fields fails, the other two are still checked; with the operands swapped they would be
    // skipped and their messages would not appear.
    for (AppTextField* field : std::as_const(m_texts))
        valid = !field->validate() && valid; // every field shows its own message
    if (!valid)
        return std::nullopt;
    const EmployeeDraft draft = rules::employeeDraft(values());
    // The record decides between the two requests. A created employee is returned inside the
    // result, so the opener can go on with what the service answered.
    if (!m_inputs.record) {
        return closingWith(m_repository.createEmployee(draft), [](const EmployeeCreated& created) {
            return EmployeeFormResult{created};
        });
    }
    // The original record is passed with the draft, since the draft is built from the form's
    // values alone. The updated employee is dropped and an empty result returned, which still
    // tells a saved edit from a form that was left.
    return closingWith(m_repository.updateEmployee(*m_inputs.record, draft),
                       [](const EmployeeModel&) { return EmployeeFormResult{}; });
}

QFuture<std::optional<EmployeeFormResult>> showEmployeeForm(QWidget* context,
                                                            CompanyOperationsRepository repository,
                                                            EmployeeFormInputs inputs)
{
    // Repository and inputs are moved into the form, which reads everything later from its own
    // members; neither parameter may be used after this line.
    auto* form = new EmployeeForm(std::move(repository), std::move(inputs));
    // The buttons come from the form's submission, so pressing them leads to request(). The answer
    // is optional: it holds a result after a save, empty for an edit, and nothing when the dialog
    // was left.
    return AppModal::show<EmployeeFormResult>(
        context,
        {.icon = form->isNew() ? u"person_add"_s : u"edit"_s,
         .title = form->isNew() ? u"Yeni personel"_s : u"Personel bilgilerini düzenle"_s,
         .subtitle = u"Tüm alanlar isteğe bağlıdır; bildiğiniz bilgileri şimdi girip kalanları "
                     u"daha sonra tamamlayabilirsiniz."_s,
         .body = form,
         .actions = form->submission()->actions(),
         .maxWidth = 840});
}

} // namespace velmora

#include "moc_employee_form.cpp"
