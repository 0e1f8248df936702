target_sources(velmora_ui PRIVATE
  ${AREA_DIR}/charge_basis_card.h ${AREA_DIR}/charge_basis_card.cpp
  ${AREA_DIR}/charge_line_editor.h ${AREA_DIR}/charge_line_editor.cpp
  ${AREA_DIR}/charge_preview_view.h ${AREA_DIR}/charge_preview_view.cpp
  ${AREA_DIR}/charge_run_details_dialog.h ${AREA_DIR}/charge_run_details_dialog.cpp
  ${AREA_DIR}/charge_run_form.h ${AREA_DIR}/charge_run_form.cpp
  ${AREA_DIR}/collection_form.h ${AREA_DIR}/collection_form.cpp
  ${AREA_DIR}/dues_line_list.h ${AREA_DIR}/dues_line_list.cpp
  ${AREA_DIR}/dues_page.h ${AREA_DIR}/dues_page.cpp
  ${AREA_DIR}/dues_page_arguments.h
  ${AREA_DIR}/form_rows.h
  ${AREA_DIR}/unit_statement_dialog.h ${AREA_DIR}/unit_statement_dialog.cpp)
