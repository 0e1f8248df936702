target_sources(velmora_ui PRIVATE
  ${AREA_DIR}/calendar_palette.h ${AREA_DIR}/calendar_palette.cpp)
