target_sources(velmora_logic PRIVATE
  ${AREA_DIR}/dashboard_shell_state.h ${AREA_DIR}/dashboard_shell_state.cpp
  ${AREA_DIR}/shell_choice.h)
