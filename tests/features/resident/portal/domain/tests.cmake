velmora_add_test(tests_resident tst_resident_portal_rules)
velmora_add_test(tests_resident tst_resident_payment_rules SOURCES
  ${AREA_DIR}/tst_resident_payment_rules.cpp ${AREA_DIR}/../data/resident_fixtures.h)
