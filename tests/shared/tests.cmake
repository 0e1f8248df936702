velmora_add_test(tests_shared tst_input_rules SOURCES ${AREA_DIR}/forms/tst_input_rules.cpp)
velmora_add_test(tests_shared tst_input_formatters
  SOURCES ${AREA_DIR}/forms/tst_input_formatters.cpp)
velmora_add_test(tests_shared tst_secure_document_data
  SOURCES ${AREA_DIR}/documents/tst_secure_document_data.cpp)
velmora_add_test(tests_shared tst_app_text_field SOURCES ${AREA_DIR}/widgets/tst_app_text_field.cpp)
velmora_add_test(tests_shared tst_app_modal SOURCES ${AREA_DIR}/widgets/tst_app_modal.cpp)
velmora_add_test(tests_shared tst_question SOURCES ${AREA_DIR}/widgets/tst_question.cpp)
velmora_add_test(tests_shared tst_form_submission
  SOURCES ${AREA_DIR}/widgets/tst_form_submission.cpp)
velmora_add_test(tests_shared tst_date_range_control
  SOURCES ${AREA_DIR}/widgets/tst_date_range_control.cpp)
# The viewer renders with QtPdf, which the plug-ins' executable links.
velmora_add_test(tests_plugins tst_secure_document_viewer
  SOURCES ${AREA_DIR}/widgets/tst_secure_document_viewer.cpp)
velmora_add_test(tests_shared tst_app_dropdown_form_field
  SOURCES ${AREA_DIR}/widgets/tst_app_dropdown_form_field.cpp)
velmora_add_test(tests_shared tst_snack_bar SOURCES ${AREA_DIR}/widgets/tst_snack_bar.cpp)
velmora_add_test(tests_shared tst_glass_surface SOURCES ${AREA_DIR}/widgets/tst_glass_surface.cpp)
velmora_add_test(tests_shared tst_tappable_surface
  SOURCES ${AREA_DIR}/widgets/tst_tappable_surface.cpp)
velmora_add_test(tests_shared tst_kit_animation
  SOURCES ${AREA_DIR}/widgets/tst_kit_animation.cpp)
velmora_add_test(tests_shared tst_strip_painting
  SOURCES ${AREA_DIR}/widgets/tst_strip_painting.cpp)
velmora_add_test(tests_shared tst_mesh_background
  SOURCES ${AREA_DIR}/widgets/tst_mesh_background.cpp)
velmora_add_test(tests_shared tst_secret_clipboard
  SOURCES ${AREA_DIR}/widgets/tst_secret_clipboard.cpp)
velmora_add_test(tests_shared tst_app_date_field SOURCES ${AREA_DIR}/widgets/tst_app_date_field.cpp)
velmora_add_test(tests_shared tst_time_picker SOURCES ${AREA_DIR}/widgets/tst_time_picker.cpp)
velmora_add_test(tests_shared tst_date_time_picker
  SOURCES ${AREA_DIR}/widgets/tst_date_time_picker.cpp)
