target_sources(velmora_logic PRIVATE
  ${AREA_DIR}/tenant_option.h ${AREA_DIR}/tenant_option.cpp)
