target_sources(velmora_logic PRIVATE
  ${AREA_DIR}/property_labels.h ${AREA_DIR}/property_labels.cpp
  ${AREA_DIR}/status_tone.h
  ${AREA_DIR}/tenant_api_message.h ${AREA_DIR}/tenant_api_message.cpp
  ${AREA_DIR}/tenant_formats.h ${AREA_DIR}/tenant_formats.cpp)
