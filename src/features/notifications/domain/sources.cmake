target_sources(velmora_logic PRIVATE
  ${AREA_DIR}/notification_action_routes.h ${AREA_DIR}/notification_action_routes.cpp)
