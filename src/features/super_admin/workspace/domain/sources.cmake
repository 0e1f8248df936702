target_sources(velmora_logic PRIVATE
  ${AREA_DIR}/console_tone.h
  ${AREA_DIR}/super_admin_destinations.h ${AREA_DIR}/super_admin_destinations.cpp
  ${AREA_DIR}/super_admin_workspace_state.h)
