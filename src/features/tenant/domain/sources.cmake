target_sources(velmora_logic PRIVATE
  ${AREA_DIR}/property_labels.h ${AREA_DIR}/property_labels.cpp)
