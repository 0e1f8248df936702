target_sources(velmora_logic PRIVATE
  ${AREA_DIR}/app_notification.h ${AREA_DIR}/app_notification.cpp
  ${AREA_DIR}/notification_category.h ${AREA_DIR}/notification_category.cpp
  ${AREA_DIR}/notification_device.h ${AREA_DIR}/notification_device.cpp
  ${AREA_DIR}/notification_device_registration.h ${AREA_DIR}/notification_device_registration.cpp
  ${AREA_DIR}/notification_inbox.h ${AREA_DIR}/notification_inbox.cpp
  ${AREA_DIR}/notification_inputs.h
  ${AREA_DIR}/notification_preference.h ${AREA_DIR}/notification_preference.cpp
  ${AREA_DIR}/notification_repository.h ${AREA_DIR}/notification_repository.cpp
  ${AREA_DIR}/notification_severity.h ${AREA_DIR}/notification_severity.cpp
  ${AREA_DIR}/push_notification_service.h ${AREA_DIR}/push_notification_service.cpp)
