target_sources(velmora_ui PRIVATE
  ${AREA_DIR}/super_admin_overview_page.h ${AREA_DIR}/super_admin_overview_page.cpp)
