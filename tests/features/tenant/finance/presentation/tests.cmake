velmora_add_test(tests_tenant tst_finance_page
  SOURCES ${AREA_DIR}/tst_finance_page.cpp ${AREA_DIR}/../../payments/presentation/payment_review_fixtures.h)
