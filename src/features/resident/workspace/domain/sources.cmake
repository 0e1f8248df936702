target_sources(velmora_logic PRIVATE
  ${AREA_DIR}/resident_destinations.h ${AREA_DIR}/resident_destinations.cpp)
