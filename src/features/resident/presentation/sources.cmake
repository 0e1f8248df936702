target_sources(velmora_ui PRIVATE
  ${AREA_DIR}/resident_shell.h ${AREA_DIR}/resident_shell.cpp)
