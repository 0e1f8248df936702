velmora_add_test(tests_notifications tst_push_notification_service)
velmora_add_test(tests_notifications tst_notification_models
  SOURCES ${AREA_DIR}/tst_notification_models.cpp ${AREA_DIR}/../notification_fixtures.h)
velmora_add_test(tests_notifications tst_notification_repository
  SOURCES ${AREA_DIR}/tst_notification_repository.cpp ${AREA_DIR}/../notification_fixtures.h)
velmora_add_test(tests_notifications tst_notification_device_registration)
velmora_add_test(tests_devservice tst_notification_demo_service
  SOURCES ${AREA_DIR}/tst_notification_demo_service.cpp)
