velmora_add_test(tst_input_rules SOURCES ${AREA_DIR}/forms/tst_input_rules.cpp)
velmora_add_test(tst_input_formatters SOURCES ${AREA_DIR}/forms/tst_input_formatters.cpp)
velmora_add_test(tst_secure_document_data SOURCES ${AREA_DIR}/documents/tst_secure_document_data.cpp)
velmora_add_test(tst_app_text_field SOURCES ${AREA_DIR}/widgets/tst_app_text_field.cpp
  LIBS velmora_ui)
velmora_add_test(tst_app_modal SOURCES ${AREA_DIR}/widgets/tst_app_modal.cpp LIBS velmora_ui)
velmora_add_test(tst_date_range_control SOURCES ${AREA_DIR}/widgets/tst_date_range_control.cpp
  LIBS velmora_ui)
velmora_add_test(tst_secure_document_viewer
  SOURCES ${AREA_DIR}/widgets/tst_secure_document_viewer.cpp LIBS velmora_pdf)
velmora_add_test(tst_app_dropdown_form_field
  SOURCES ${AREA_DIR}/widgets/tst_app_dropdown_form_field.cpp LIBS velmora_ui)
velmora_add_test(tst_snack_bar SOURCES ${AREA_DIR}/widgets/tst_snack_bar.cpp LIBS velmora_ui)
velmora_add_test(tst_glass_surface SOURCES ${AREA_DIR}/widgets/tst_glass_surface.cpp LIBS velmora_ui)
velmora_add_test(tst_mesh_background SOURCES ${AREA_DIR}/widgets/tst_mesh_background.cpp LIBS velmora_ui)
