#pragma once

#include "plugins/pdf/qt_pdf_view_factory.h"

#include <QWidget>

namespace velmora::gallery {

// Every shared component on the page background, in the states worth looking at.
class GalleryWindow final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(GalleryWindow)

public:
    explicit GalleryWindow(QWidget* parent = nullptr);

    // Puts the components that show a state only under the mouse or with the focus into it.
    void stageStates();
    void openModal();
    void openViewer();
    void openMenu();
    void openPicker();
    void showSnack();

private:
    QWidget* buttonsCard();
    QWidget* fieldsCard();
    QWidget* choicesCard();
    QWidget* modalCard();
    QWidget* documentCard();

    QtPdfViewFactory m_pdfViews;
    QWidget* m_hovered = nullptr;
    QWidget* m_pressed = nullptr;
    QWidget* m_focusedField = nullptr;
    QWidget* m_dropdown = nullptr;
};

} // namespace velmora::gallery
