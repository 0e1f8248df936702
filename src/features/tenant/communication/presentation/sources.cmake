target_sources(velmora_ui PRIVATE
  ${AREA_DIR}/communication_page.h ${AREA_DIR}/communication_page.cpp
  ${AREA_DIR}/notification_catalog_page.h ${AREA_DIR}/notification_catalog_page.cpp
  ${AREA_DIR}/send_message_tab.h ${AREA_DIR}/send_message_tab.cpp)
