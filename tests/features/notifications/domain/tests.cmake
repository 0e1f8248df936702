velmora_add_test(tst_notification_action_routes
  SOURCES ${AREA_DIR}/tst_notification_action_routes.cpp)
