velmora_add_test(tests_resident tst_resident_portal_pages SOURCES
  ${AREA_DIR}/tst_resident_portal_pages.cpp ${AREA_DIR}/../data/resident_fixtures.h
  ${AREA_DIR}/resident_page_fixture.h)
velmora_add_test(tests_resident tst_resident_statement_page SOURCES
  ${AREA_DIR}/tst_resident_statement_page.cpp ${AREA_DIR}/../data/resident_fixtures.h
  ${AREA_DIR}/resident_page_fixture.h)
velmora_add_test(tests_resident tst_declare_payment_form SOURCES
  ${AREA_DIR}/tst_declare_payment_form.cpp ${AREA_DIR}/../data/resident_fixtures.h)
velmora_add_test(tests_resident tst_resident_payment_page SOURCES
  ${AREA_DIR}/tst_resident_payment_page.cpp ${AREA_DIR}/../data/resident_fixtures.h
  ${AREA_DIR}/resident_page_fixture.h)
velmora_add_test(tests_resident tst_resident_requests_page SOURCES
  ${AREA_DIR}/tst_resident_requests_page.cpp ${AREA_DIR}/../data/resident_fixtures.h
  ${AREA_DIR}/resident_page_fixture.h)
velmora_add_test(tests_resident tst_resident_theme_switch SOURCES
  ${AREA_DIR}/tst_resident_theme_switch.cpp ${AREA_DIR}/../data/resident_fixtures.h
  ${AREA_DIR}/resident_page_fixture.h)
