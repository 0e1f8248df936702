target_sources(velmora_logic PRIVATE
  ${AREA_DIR}/notification_device_registration.h ${AREA_DIR}/notification_device_registration.cpp
  ${AREA_DIR}/push_notification_service.h ${AREA_DIR}/push_notification_service.cpp)
