target_sources(velmora_ui PRIVATE
  ${AREA_DIR}/widgets/material_icon.h ${AREA_DIR}/widgets/material_icon.cpp)
