#include "plugins/qt_file_dialogs.h"

#include "core/async/futures.h"
#include "core/files/file_picker_error.h"
#include "core/files/file_picker_rules.h"

#include <QApplication>
#include <QFileDialog>
#include <QHeaderView>
#include <QPromise>
#include <QScreen>
#include <QTreeView>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace velmora {

namespace {

// The filter as QFileDialog reads it: the rules' name, then the patterns in parentheses, which
// the dialog hides (HideNameFilterDetails). "*.*" would hide files without an extension here.
QString qtNameFilter(const file_picker_rules::FilterSpec& spec)
{
    QString patterns = QString::fromStdString(spec.pattern).replace(u';', u' ');
    if (patterns == u"*.*")
        patterns = u"*"_s;
    return QString::fromStdString(spec.name) + u" ("_s + patterns + u')';
}

std::vector<std::string> standardStrings(const QStringList& texts)
{
    std::vector<std::string> strings;
    for (const QString& text : texts)
        strings.push_back(text.toStdString());
    return strings;
}

// Qt's dialog as a normal, readable one under the house theme.
void fitToTheme(QFileDialog& dialog, const QWidget* parent)
{
    // It paints its column headers and tool buttons in the palette's button colour, which the
    // theme makes the accent behind its filled buttons' white labels: they stand on the dialog's
    // surface in its text colour instead.
    QPalette palette = dialog.palette();
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Button, palette.color(group, QPalette::Base));
        palette.setColor(group, QPalette::ButtonText, palette.color(group, QPalette::Text));
    }
    dialog.setPalette(palette);
    // Its columns are sized for short English texts at a size made for a smaller font: each
    // detail column fits its heading and values (Turkish headings are longer), the name takes the
    // rest of a dialog wide enough for all of them.
    if (auto* details = dialog.findChild<QTreeView*>()) {
        QHeaderView* header = details->header();
        header->setStretchLastSection(false);
        header->setSectionResizeMode(QHeaderView::ResizeToContents);
        header->setSectionResizeMode(0, QHeaderView::Stretch);
    }
    const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    const QSize room = screen ? screen->availableGeometry().size() * 0.9 : QSize(960, 640);
    dialog.resize(QSize(960, 640).boundedTo(room));
}

QFileDialog* buildDialog(const FileDialogRequest& request, QWidget* parent)
{
    const bool isSave = request.kind == FileDialogRequest::Kind::Save;
    const std::vector<std::string> extensions =
        isSave ? std::vector<std::string>() : standardStrings(request.allowedExtensions);
    // The rules refuse what no dialog may show; they throw before anything is built.
    const std::vector<file_picker_rules::FilterSpec> filters =
        file_picker_rules::fileTypeFilterSpecs(request.type, extensions);
    std::optional<std::string> defaultExtension;
    if (isSave && request.defaultFileName) {
        file_picker_rules::validateFileName(request.defaultFileName->toStdString());
        defaultExtension = file_picker_rules::resolveDefaultExtension(
            request.defaultFileName->toStdString(), extensions);
    }

    const QString title =
        isSave && request.title ? *request.title : QString::fromUtf8(file_picker_rules::kOpenTitle);
    auto* dialog = new QFileDialog(parent, title);
    dialog->setObjectName(isSave ? u"saveFileDialog"_s : u"openFileDialog"_s);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setOption(QFileDialog::HideNameFilterDetails);
    fitToTheme(*dialog, parent);
    QStringList nameFilters;
    for (const file_picker_rules::FilterSpec& spec : filters)
        nameFilters.append(qtNameFilter(spec));
    dialog->setNameFilters(nameFilters);
    if (isSave) {
        dialog->setAcceptMode(QFileDialog::AcceptSave);
        dialog->setFileMode(QFileDialog::AnyFile);
        dialog->setOption(QFileDialog::DontConfirmOverwrite, !request.confirmOverwrite);
        if (defaultExtension)
            dialog->setDefaultSuffix(QString::fromStdString(*defaultExtension));
        if (request.defaultFileName)
            dialog->selectFile(*request.defaultFileName);
    } else {
        dialog->setAcceptMode(QFileDialog::AcceptOpen);
        dialog->setFileMode(request.allowMultiple ? QFileDialog::ExistingFiles
                                                  : QFileDialog::ExistingFile);
    }
    return dialog;
}

} // namespace

QtFileDialogs::QtFileDialogs(std::function<QWidget*()> parentWindow)
    : m_parentWindow(std::move(parentWindow))
{
}

QFuture<QStringList> QtFileDialogs::showDialog(const FileDialogRequest& request)
{
    QWidget* parent = m_parentWindow ? m_parentWindow() : QApplication::activeWindow();
    QFileDialog* dialog = nullptr;
    try {
        dialog = buildDialog(request, parent);
    } catch (const std::invalid_argument& error) {
        return failedFuture<QStringList>(FilePickerError(QString::fromUtf8(error.what())));
    }

    auto promise = std::make_shared<QPromise<QStringList>>();
    promise->start();
    auto settle = [promise](const QStringList& paths) {
        if (promise->future().isFinished())
            return;
        promise->addResult(paths);
        promise->finish();
    };
    QObject::connect(dialog, &QFileDialog::finished, dialog, [dialog, settle](int result) {
        settle(result == QDialog::Accepted ? dialog->selectedFiles() : QStringList());
    });
    // Closed with its parent window, or otherwise gone without an answer: nothing was chosen.
    QObject::connect(dialog, &QObject::destroyed, QCoreApplication::instance(),
                     [settle] { settle({}); });
    dialog->setWindowModality(parent ? Qt::WindowModal : Qt::ApplicationModal);
    dialog->open();
    return promise->future();
}

} // namespace velmora
