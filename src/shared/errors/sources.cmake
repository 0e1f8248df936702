target_sources(velmora_logic PRIVATE
  ${AREA_DIR}/service_reason_text.h ${AREA_DIR}/service_reason_text.cpp
  ${AREA_DIR}/service_text.h ${AREA_DIR}/service_text.cpp
  ${AREA_DIR}/tenant_api_message.h ${AREA_DIR}/tenant_api_message.cpp)
