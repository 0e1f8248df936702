target_sources(velmora_ui PRIVATE
  ${AREA_DIR}/dashboard_page.h ${AREA_DIR}/dashboard_page.cpp
  ${AREA_DIR}/no_workspace_view.h ${AREA_DIR}/no_workspace_view.cpp)
