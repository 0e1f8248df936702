target_sources(velmora_logic PRIVATE
  ${AREA_DIR}/app_services.h ${AREA_DIR}/app_services.cpp)
target_sources(velmora_ui PRIVATE
  ${AREA_DIR}/velmora_app.h ${AREA_DIR}/velmora_app.cpp)
