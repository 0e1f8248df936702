velmora_add_test(tst_unit_edit_rules SOURCES ${AREA_DIR}/tst_unit_edit_rules.cpp)
