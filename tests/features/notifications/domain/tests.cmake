velmora_add_test(tests_notifications tst_notification_action_routes)
velmora_add_test(tests_notifications tst_notification_controller
  SOURCES ${AREA_DIR}/tst_notification_controller.cpp ${AREA_DIR}/../notification_fixtures.h)
