velmora_add_test(tests_notifications tst_notification_inbox
  SOURCES ${AREA_DIR}/tst_notification_inbox.cpp ${AREA_DIR}/../notification_fixtures.h)
