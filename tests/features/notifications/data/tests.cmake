velmora_add_test(tst_push_notification_service
  SOURCES ${AREA_DIR}/tst_push_notification_service.cpp ${AREA_DIR}/fake_desktop_notifications.h)
target_include_directories(tst_push_notification_service PRIVATE ${AREA_DIR})
