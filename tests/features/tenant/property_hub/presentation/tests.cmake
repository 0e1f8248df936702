velmora_add_test(tests_tenant tst_property_hub_page
  SOURCES ${AREA_DIR}/tst_property_hub_page.cpp ${AREA_DIR}/property_hub_fixture.h)
velmora_add_test(tests_tenant tst_unit_detail_sheet
  SOURCES ${AREA_DIR}/tst_unit_detail_sheet.cpp ${AREA_DIR}/property_hub_fixture.h)
