target_sources(velmora_ui PRIVATE
  ${AREA_DIR}/toolkit_translation.h ${AREA_DIR}/toolkit_translation.cpp)
