target_sources(velmora_ui PRIVATE
  ${AREA_DIR}/console_module_placeholder.h ${AREA_DIR}/console_module_placeholder.cpp
  ${AREA_DIR}/super_admin_destination_registry.h ${AREA_DIR}/super_admin_destination_registry.cpp
  ${AREA_DIR}/super_admin_shell.h ${AREA_DIR}/super_admin_shell.cpp)
