target_sources(velmora_logic PRIVATE
  ${AREA_DIR}/notification_controller.h ${AREA_DIR}/notification_controller.cpp
  ${AREA_DIR}/preference_channel.h ${AREA_DIR}/preference_channel.cpp)
