velmora_add_test(tests_tenant tst_payment_card
  SOURCES ${AREA_DIR}/tst_payment_card.cpp ${AREA_DIR}/payment_review_fixtures.h)
velmora_add_test(tests_tenant tst_declared_payments_view
  SOURCES ${AREA_DIR}/tst_declared_payments_view.cpp ${AREA_DIR}/payment_review_fixtures.h)
