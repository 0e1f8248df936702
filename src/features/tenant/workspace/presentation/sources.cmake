target_sources(velmora_ui PRIVATE
  ${AREA_DIR}/tenant_destination_registry.h ${AREA_DIR}/tenant_destination_registry.cpp
  ${AREA_DIR}/tenant_shell.h ${AREA_DIR}/tenant_shell.cpp
  ${AREA_DIR}/tenant_switcher.h ${AREA_DIR}/tenant_switcher.cpp)
