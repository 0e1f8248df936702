target_sources(velmora_ui PRIVATE
  ${AREA_DIR}/notification_bell.h ${AREA_DIR}/notification_bell.cpp
  ${AREA_DIR}/notification_inbox_dialog.h ${AREA_DIR}/notification_inbox_dialog.cpp
  ${AREA_DIR}/notification_inbox_message.h ${AREA_DIR}/notification_inbox_message.cpp
  ${AREA_DIR}/notification_preferences_dialog.h ${AREA_DIR}/notification_preferences_dialog.cpp
  ${AREA_DIR}/notification_severity_color.h ${AREA_DIR}/notification_severity_color.cpp
  ${AREA_DIR}/notification_tile.h ${AREA_DIR}/notification_tile.cpp
  ${AREA_DIR}/steady_height_box.h ${AREA_DIR}/steady_height_box.cpp)
