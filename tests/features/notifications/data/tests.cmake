velmora_add_test(tst_push_notification_service
  SOURCES ${AREA_DIR}/tst_push_notification_service.cpp)
