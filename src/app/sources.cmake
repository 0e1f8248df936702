target_sources(velmora_logic PRIVATE
  ${AREA_DIR}/app_services.h ${AREA_DIR}/app_services.cpp
  ${AREA_DIR}/root_screen.h ${AREA_DIR}/root_screen.cpp)
target_sources(velmora_ui PRIVATE
  ${AREA_DIR}/app_splash.h ${AREA_DIR}/app_splash.cpp
  ${AREA_DIR}/first_data_watcher.h ${AREA_DIR}/first_data_watcher.cpp
  ${AREA_DIR}/velmora_app.h ${AREA_DIR}/velmora_app.cpp
  ${AREA_DIR}/workspace_services_of.h ${AREA_DIR}/workspace_services_of.cpp)
