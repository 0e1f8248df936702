target_sources(velmora_ui PRIVATE
  ${AREA_DIR}/action_button.h ${AREA_DIR}/action_button.cpp
  ${AREA_DIR}/app_button.h ${AREA_DIR}/app_button.cpp
  ${AREA_DIR}/custom_button.h ${AREA_DIR}/custom_button.cpp
  ${AREA_DIR}/enter_activation.h
  ${AREA_DIR}/progress_spinner.h ${AREA_DIR}/progress_spinner.cpp
  ${AREA_DIR}/text_button.h ${AREA_DIR}/text_button.cpp)
