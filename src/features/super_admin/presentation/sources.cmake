target_sources(velmora_ui PRIVATE
  ${AREA_DIR}/super_admin_shell.h ${AREA_DIR}/super_admin_shell.cpp)
