target_sources(velmora_ui PRIVATE
  ${AREA_DIR}/resident_destination_registry.h ${AREA_DIR}/resident_destination_registry.cpp
  ${AREA_DIR}/resident_shell.h ${AREA_DIR}/resident_shell.cpp)
