velmora_add_test(tst_input_rules SOURCES ${AREA_DIR}/forms/tst_input_rules.cpp)
velmora_add_test(tst_input_formatters SOURCES ${AREA_DIR}/forms/tst_input_formatters.cpp)
velmora_add_test(tst_secure_document_data SOURCES ${AREA_DIR}/documents/tst_secure_document_data.cpp)
velmora_add_test(tst_app_text_field SOURCES ${AREA_DIR}/widgets/tst_app_text_field.cpp
  LIBS velmora_ui)
