target_sources(velmora_logic PRIVATE
  ${AREA_DIR}/declared_payment_redirect_info.h
  ${AREA_DIR}/resident_destinations.h ${AREA_DIR}/resident_destinations.cpp
  ${AREA_DIR}/resident_workspace_state.h)
