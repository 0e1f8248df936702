target_sources(velmora_logic PRIVATE
  ${AREA_DIR}/action_route_table.h
  ${AREA_DIR}/notification_action_routes.h ${AREA_DIR}/notification_action_routes.cpp)
