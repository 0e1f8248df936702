/*
 * Lays out the shared widgets in five cards on a three-column grid and opens their overlays on
 * request. The constructor builds the cards once; the button, field and choice cards keep pointers
 * to a few of their widgets, which stageStates() and openMenu() use later to bring out states that
 * need a mouse, the focus or an open popup. The document card and openViewer() share one view
 * factory and one kind of loader. The staging and opening methods are meant for a window that is
 * already shown, since they work with screen positions, activation and overlays.
 */
#include "gallery_window.h"

#include "sample_pdf.h"
#include "shared/widgets/app_button.h"
#include "shared/widgets/app_dropdown_form_field.h"
#include "shared/widgets/app_modal.h"
#include "shared/widgets/app_modal_section.h"
#include "shared/widgets/app_text_field.h"
#include "shared/widgets/custom_button.h"
#include "shared/widgets/date_range_control.h"
#include "shared/widgets/date_range_picker.h"
#include "shared/widgets/glass_surface.h"
#include "shared/widgets/mesh_background.h"
#include "shared/widgets/secure_document_viewer.h"
#include "shared/widgets/snack_bar.h"
#include "shared/widgets/token_label.h"

#include <QApplication>
#include <QEnterEvent>
#include <QGridLayout>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace velmora::gallery {

namespace {

// Takes over a layout that has no parent yet. Adding it to the column of `body` also gives its
// widgets their parent, so the card builders can create widgets without naming one.
QWidget* card(const QString& title, QLayout* content)
{
    auto* panel = new GlassSurface(24, 24);
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(16);
    column->addWidget(new TokenLabel(title, TokenLabel::Role::Primary, 18, QFont::Black));
    column->addLayout(content);
    // Takes up the spare height when the grid makes a card taller than its content, so the title
    // and the content stay together at the top.
    column->addStretch();
    panel->setContent(body);
    return panel;
}

// Each call of the returned loader builds the PDF again and hands it over in a future that is
// already finished, so no file or service is involved.
SecureDocumentLoader pdfLoader()
{
    return [] {
        return QtFuture::makeReadyFuture(
            SecureDocumentData{samplePdf(u"Aidat makbuzu"_s), u"application/pdf"_s});
    };
}

} // namespace

GalleryWindow::GalleryWindow(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(u"gallery"_s);
    setWindowTitle(u"Velmora bileşenleri"_s);
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);

    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);
    grid->setContentsMargins(32, 28, 32, 32);
    grid->setHorizontalSpacing(28);
    grid->setVerticalSpacing(28);
    grid->addWidget(buttonsCard(), 0, 0);
    // Spans rows 0 and 1, beside the buttons in row 0 and the choices in row 1. The modal card
    // does the same in column 2, and the document card takes the whole of row 2.
    grid->addWidget(fieldsCard(), 0, 1, 2, 1);
    grid->addWidget(choicesCard(), 1, 0);
    grid->addWidget(modalCard(), 0, 2, 2, 1);
    grid->addWidget(documentCard(), 2, 0, 1, 3);
    // Equal factors share the width evenly, as far as the minimum sizes of the cards allow.
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(2, 1);

    root->addWidget(new MeshBackground(page, this));
}

QWidget* GalleryWindow::buttonsCard()
{
    auto* column = new QVBoxLayout;
    column->setSpacing(10);
    // The samples have nothing to do when pressed but still get a handler, because the sample
    // without one, below, stands for the disabled button.
    auto noop = [] {};
    auto* normal = new AppButton(u"Kaydet"_s, noop);
    auto* hovered = new AppButton(u"Üzerinde"_s, noop, u"check"_s);
    auto* pressed = new AppButton(u"Basılı"_s, noop);
    auto* disabled = new AppButton(u"Pasif"_s);
    auto* loading = new AppButton(u"Yükleniyor"_s, noop, std::nullopt, true);
    // Kept for stageStates(), which puts these two into their states once the window is up. Until
    // then they look like the normal button.
    m_hovered = hovered;
    m_pressed = pressed;
    auto* row = new QHBoxLayout;
    row->setSpacing(10);
    row->addWidget(normal);
    row->addWidget(hovered);
    row->addWidget(pressed);
    row->addStretch();
    column->addLayout(row);
    auto* row2 = new QHBoxLayout;
    row2->setSpacing(10);
    row2->addWidget(disabled);
    row2->addWidget(loading);
    // This button has no text, so the tooltip and the accessible name are what tell users and
    // screen readers what it does.
    auto* icon = new ActionButton({}, noop);
    icon->setIconName(u"close"_s);
    icon->setToolTip(u"Kapat"_s);
    icon->setAccessibleName(u"Kapat"_s);
    row2->addWidget(icon);
    row2->addStretch();
    column->addLayout(row2);
    column->addWidget(new CustomButton(u"Giriş yap"_s, noop));
    column->addWidget(new CustomButton(u"Giriş yap"_s, noop, true));
    return card(u"Düğmeler"_s, column);
}

QWidget* GalleryWindow::fieldsCard()
{
    auto* column = new QVBoxLayout;
    column->setSpacing(10);
    auto* name = new AppTextField(
        {.label = u"Ad soyad"_s, .help = u"Kimlikte yazdığı gibi"_s, .prefixIcon = u"person"_s});
    // stageStates() gives the focus to this field, so it has to be one that can take text input.
    m_focusedField = name;
    column->addWidget(name);
    auto* email = new AppTextField({.kind = AppInputKind::Email,
                                    .label = u"E-posta"_s,
                                    .prefixIcon = u"mail"_s,
                                    .required = true});
    email->setText(u"yonetim@velmora"_s);
    // Nobody edits the sample, so the check is run by hand. The address has no dot after the @.
    email->validate();
    column->addWidget(email);
    auto* phone = new AppTextField({.kind = AppInputKind::TurkishPhone, .label = u"Telefon"_s});
    phone->setText(u"532 123 4567"_s);
    column->addWidget(phone);
    auto* amount =
        new AppTextField({.kind = AppInputKind::Currency, .label = u"Tutar"_s, .required = true});
    // Turkish notation: the dot groups thousands and the comma starts the decimals, so this is one
    // thousand two hundred thirty-four and a half.
    amount->setText(u"1.234,50"_s);
    column->addWidget(amount);
    auto* emptyAmount = new AppTextField(
        {.kind = AppInputKind::Currency, .label = u"Ödenen tutar"_s, .required = true});
    // Checked while still empty, to show a required field without a value next to the filled one
    // above.
    emptyAmount->validate();
    column->addWidget(emptyAmount);
    auto* password = new AppTextField(
        {.label = u"Şifre"_s, .prefixIcon = u"lock"_s, .obscureText = true, .maxLines = 3});
    password->setText(u"Velmora.2026"_s);
    column->addWidget(password);
    auto* note = new AppTextField(
        {.label = u"Not"_s, .hint = u"Kısa bir açıklama"_s, .maxLines = 3, .maxLength = 120});
    // The line break makes the text use more than one of the three lines. It has 19 + 1 + 30 = 50
    // characters, within the limit of 120.
    note->setText(u"Asansör bakımı için\nblok girişine duyuru asılacak."_s);
    column->addWidget(note);
    return card(u"Metin alanları"_s, column);
}

QWidget* GalleryWindow::choicesCard()
{
    auto* column = new QVBoxLayout;
    column->setSpacing(14);
    auto* block = new AppDropdownFormField(u"Blok"_s);
    for (const auto& name : {u"A Blok"_s, u"B Blok"_s, u"C Blok"_s, u"D Blok"_s})
        block->addOption(name, name);
    // Shows a dropdown with a choice made; the payment method below gets none.
    block->setCurrentIndex(1);
    m_dropdown = block;
    column->addWidget(block);
    auto* method = new AppDropdownFormField(u"Ödeme yöntemi"_s);
    // The first argument is the text shown, the second the value behind it. The blocks above use
    // the same string for both.
    method->addOption(u"Havale / EFT"_s, u"BANK_TRANSFER"_s);
    method->addOption(u"Nakit"_s, u"CASH"_s);
    column->addWidget(method);
    // The same control twice: first without a period, then with March 2026 already chosen.
    column->addWidget(new DateRangeControl(u"Rapor dönemi"_s));
    column->addWidget(
        new DateRangeControl(u"Rapor dönemi"_s, DateRange{QDate(2026, 3, 1), QDate(2026, 3, 31)}));
    return card(u"Seçim"_s, column);
}

QWidget* GalleryWindow::modalCard()
{
    auto* column = new QVBoxLayout;
    auto* body = new QWidget;
    auto* bodyColumn = new QVBoxLayout(body);
    bodyColumn->setContentsMargins(0, 0, 0, 0);
    bodyColumn->setSpacing(14);
    auto* fields = new QWidget;
    auto* fieldColumn = new QVBoxLayout(fields);
    fieldColumn->setContentsMargins(0, 0, 0, 0);
    fieldColumn->addWidget(
        new AppTextField({.kind = AppInputKind::Currency, .label = u"Aylık aidat"_s}));
    bodyColumn->addWidget(new AppModalSection(
        u"payments"_s, u"Tahakkuk"_s, u"Seçili daireler için aylık aidat tutarı."_s, fields));
    auto* cancel = new ActionButton(u"Vazgeç"_s, [] {});
    auto* save = new AppButton(u"Kaydet"_s, [] {});
    // The frame sits in the card as an ordinary widget and is not shown as a dialog. Its handlers
    // are therefore empty, as there is no open dialog here for them to close; openModal() shows
    // the working form.
    auto* modal = new AppModal({u"receipt_long"_s,
                                u"Aidat tahakkuku"_s,
                                u"Dönem ve tutarı seçin; önizleme sonrası uygulanır."_s,
                                body,
                                {cancel, save}},
                               [] {});
    column->addWidget(modal);
    return card(u"Diyalog çerçevesi"_s, column);
}

QWidget* GalleryWindow::documentCard()
{
    auto* column = new QVBoxLayout;
    auto* body = new SecureDocumentBody(m_pdfViews, pdfLoader());
    // Fixes the height of the viewer, so the row does not grow or shrink with the document.
    body->setFixedHeight(300);
    column->addWidget(body);
    return card(u"Belge görüntüleyici"_s, column);
}

// May run more than once: each step sets a state and toggles nothing, so main() repeats it when
// the window becomes active late.
void GalleryWindow::stageStates()
{
    if (m_hovered) {
        const QPointF inside(5, 5);
        QEnterEvent enter(inside, inside, m_hovered->mapToGlobal(inside));
        // Sent directly, so it is handled before this call returns and the event can live on the
        // stack. The real mouse pointer does not move.
        QApplication::sendEvent(m_hovered, &enter);
    }
    if (auto* pressed = qobject_cast<ActionButton*>(m_pressed))
        pressed->setDown(true);
    // A widget shows the keyboard focus only in the active window, so the activation comes before
    // the focus request.
    activateWindow();
    QApplication::setActiveWindow(this);
    if (auto* field = qobject_cast<AppTextField*>(m_focusedField))
        field->setFocusToEditor();
}

void GalleryWindow::openModal()
{
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(14);
    column->addWidget(
        new AppTextField({.kind = AppInputKind::Email, .label = u"E-posta"_s, .required = true}));
    column->addWidget(
        new AppTextField({.kind = AppInputKind::TurkishPhone, .label = u"Telefon"_s}));
    auto* save = new AppButton(u"Davet gönder"_s, {});
    // Set after construction because the handler captures the button itself. The button is how
    // AppModal finds the dialog to close, and `true` is the answer, matching show<bool> below.
    save->setOnPressed([save] { AppModal::close(save, true); });
    auto* cancel = new ActionButton(u"Vazgeç"_s, {});
    // Ends the dialog without an answer, unlike the save button.
    cancel->setOnPressed([cancel] { AppModal::dismiss(cancel); });
    AppModal::show<bool>(this, {u"person_add"_s,
                                u"Ekip üyesi davet et"_s,
                                u"Davet e-postası ile hesabını etkinleştirir."_s,
                                body,
                                {cancel, save}});
}

void GalleryWindow::openViewer()
{
    showSecureDocumentViewer(this, m_pdfViews, pdfLoader(), u"Aidat makbuzu · Mart 2026"_s);
}

void GalleryWindow::openMenu()
{
    if (auto* dropdown = qobject_cast<AppDropdownFormField*>(m_dropdown))
        dropdown->showPopup();
}

void GalleryWindow::openPicker()
{
    // Starts with 1 to 12 March 2026 chosen, within the same first and last dates as
    // DateRangeControl.
    showDateRangePicker(this, DateRange{QDate(2026, 3, 1), QDate(2026, 3, 12)},
                        DateRangeControl::kFirstDate, DateRangeControl::kLastDate);
}

void GalleryWindow::showSnack()
{
    // A full minute, so the message is still there when main() takes its screenshot: shown at 300
    // ms, captured at 1500 ms.
    showSnackBar(this, u"Tahsilat kaydedildi."_s,
                 {.kind = SnackBarKind::Success, .durationMs = 60000});
}

} // namespace velmora::gallery

#include "moc_gallery_window.cpp"
