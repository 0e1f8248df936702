target_sources(velmora_ui PRIVATE
  ${AREA_DIR}/management_overview_arguments.h ${AREA_DIR}/management_overview_arguments.cpp
  ${AREA_DIR}/management_overview_page.h ${AREA_DIR}/management_overview_page.cpp
  ${AREA_DIR}/overview_figures.h ${AREA_DIR}/overview_figures.cpp
  ${AREA_DIR}/overview_rows.h ${AREA_DIR}/overview_rows.cpp)
