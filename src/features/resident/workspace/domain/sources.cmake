target_sources(velmora_logic PRIVATE
  ${AREA_DIR}/portal_load_follower.h
  ${AREA_DIR}/resident_destinations.h ${AREA_DIR}/resident_destinations.cpp
  ${AREA_DIR}/resident_portal.h ${AREA_DIR}/resident_portal.cpp
  ${AREA_DIR}/resident_portal_state.h)
