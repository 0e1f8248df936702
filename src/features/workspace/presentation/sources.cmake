target_sources(velmora_ui PRIVATE
  ${AREA_DIR}/destination_workspace.h ${AREA_DIR}/destination_workspace.cpp
  ${AREA_DIR}/notification_action_listener.h ${AREA_DIR}/notification_action_listener.cpp
  ${AREA_DIR}/workspace_services.h)
