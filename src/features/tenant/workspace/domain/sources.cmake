target_sources(velmora_logic PRIVATE
  ${AREA_DIR}/tenant_destinations.h ${AREA_DIR}/tenant_destinations.cpp
  ${AREA_DIR}/tenant_workspace_access.h ${AREA_DIR}/tenant_workspace_access.cpp
  ${AREA_DIR}/tenant_workspace_state.h ${AREA_DIR}/tenant_workspace_state.cpp)
