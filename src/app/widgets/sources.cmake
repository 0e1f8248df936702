target_sources(velmora_ui PRIVATE
  ${AREA_DIR}/mesh_background.h ${AREA_DIR}/mesh_background.cpp)
