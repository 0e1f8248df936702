target_sources(velmora_logic PRIVATE
  ${AREA_DIR}/tenant_destinations.h ${AREA_DIR}/tenant_destinations.cpp
  ${AREA_DIR}/tenant_page_arguments.h ${AREA_DIR}/tenant_page_arguments.cpp
  ${AREA_DIR}/tenant_workspace_access.h ${AREA_DIR}/tenant_workspace_access.cpp)
