velmora_add_test(tests_tenant tst_declared_payment_rules
  SOURCES ${AREA_DIR}/tst_declared_payment_rules.cpp ${AREA_DIR}/../../dues/data/dues_fixtures.h)
