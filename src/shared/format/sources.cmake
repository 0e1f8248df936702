target_sources(velmora_logic PRIVATE
  ${AREA_DIR}/status_tone.h
  ${AREA_DIR}/tenant_formats.h ${AREA_DIR}/tenant_formats.cpp)
