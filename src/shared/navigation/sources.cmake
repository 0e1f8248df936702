target_sources(velmora_logic PRIVATE
  ${AREA_DIR}/action_route_table.h
  ${AREA_DIR}/app_nav_item.h
  ${AREA_DIR}/declared_payment_redirect_info.h
  ${AREA_DIR}/mobile_navigation.h ${AREA_DIR}/mobile_navigation.cpp
  ${AREA_DIR}/shell_preview_labels.h ${AREA_DIR}/shell_preview_labels.cpp
  ${AREA_DIR}/workspace_destination.h ${AREA_DIR}/workspace_destination.cpp
  ${AREA_DIR}/workspace_frame_rules.h ${AREA_DIR}/workspace_frame_rules.cpp
  ${AREA_DIR}/user_shell.h ${AREA_DIR}/user_shell.cpp)
