target_sources(velmora_logic PRIVATE
  ${AREA_DIR}/tenant_api_message.h ${AREA_DIR}/tenant_api_message.cpp)
