target_sources(velmora_ui PRIVATE
  ${AREA_DIR}/accessible_roles.h ${AREA_DIR}/accessible_roles.cpp
  ${AREA_DIR}/app_dropdown_form_field.h ${AREA_DIR}/app_dropdown_form_field.cpp
  ${AREA_DIR}/app_modal.h ${AREA_DIR}/app_modal.cpp
  ${AREA_DIR}/app_modal_section.h ${AREA_DIR}/app_modal_section.cpp
  ${AREA_DIR}/app_text_field.h ${AREA_DIR}/app_text_field.cpp
  ${AREA_DIR}/brand_colors.h ${AREA_DIR}/brand_colors.cpp
  ${AREA_DIR}/date_range_control.h ${AREA_DIR}/date_range_control.cpp
  ${AREA_DIR}/date_range_picker.h ${AREA_DIR}/date_range_picker.cpp
  ${AREA_DIR}/dropdown_menu.h ${AREA_DIR}/dropdown_menu.cpp
  ${AREA_DIR}/field_decoration.h ${AREA_DIR}/field_decoration.cpp
  ${AREA_DIR}/gaussian_blur.h ${AREA_DIR}/gaussian_blur.cpp
  ${AREA_DIR}/glass_backdrop.h
  ${AREA_DIR}/glass_surface.h ${AREA_DIR}/glass_surface.cpp
  ${AREA_DIR}/material_icon.h ${AREA_DIR}/material_icon.cpp
  ${AREA_DIR}/material_icon_view.h ${AREA_DIR}/material_icon_view.cpp
  ${AREA_DIR}/modal_barrier.h ${AREA_DIR}/modal_barrier.cpp
  ${AREA_DIR}/secure_document_viewer.h ${AREA_DIR}/secure_document_viewer.cpp
  ${AREA_DIR}/snack_bar.h ${AREA_DIR}/snack_bar.cpp
  ${AREA_DIR}/centered_scroll_page.h ${AREA_DIR}/centered_scroll_page.cpp
  ${AREA_DIR}/check_row.h ${AREA_DIR}/check_row.cpp
  ${AREA_DIR}/pdf_view_factory.h
  ${AREA_DIR}/screen_stack.h ${AREA_DIR}/screen_stack.cpp
  ${AREA_DIR}/screen_title_bar.h ${AREA_DIR}/screen_title_bar.cpp
  ${AREA_DIR}/token_label.h ${AREA_DIR}/token_label.cpp
  ${AREA_DIR}/window_overlay.h ${AREA_DIR}/window_overlay.cpp
  ${AREA_DIR}/wrap_layout.h ${AREA_DIR}/wrap_layout.cpp
  ${AREA_DIR}/zoomable_image_view.h ${AREA_DIR}/zoomable_image_view.cpp)
