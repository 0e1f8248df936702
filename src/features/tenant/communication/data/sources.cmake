target_sources(velmora_logic PRIVATE
  ${AREA_DIR}/app_notification_delivery.h ${AREA_DIR}/app_notification_delivery.cpp
  ${AREA_DIR}/channel_setting_item.h ${AREA_DIR}/channel_setting_item.cpp
  ${AREA_DIR}/communication_automation_item.h ${AREA_DIR}/communication_automation_item.cpp
  ${AREA_DIR}/communication_inputs.h
  ${AREA_DIR}/communication_repository.h ${AREA_DIR}/communication_repository.cpp
  ${AREA_DIR}/communication_template_item.h ${AREA_DIR}/communication_template_item.cpp
  ${AREA_DIR}/notification_log_item.h ${AREA_DIR}/notification_log_item.cpp
  ${AREA_DIR}/recipient_option_item.h ${AREA_DIR}/recipient_option_item.cpp)
