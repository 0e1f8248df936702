target_sources(velmora_ui PRIVATE
  ${AREA_DIR}/employee_credentials_panel.h ${AREA_DIR}/employee_credentials_panel.cpp
  ${AREA_DIR}/employee_form.h ${AREA_DIR}/employee_form.cpp
  ${AREA_DIR}/personnel_card.h ${AREA_DIR}/personnel_card.cpp
  ${AREA_DIR}/personnel_dialogs.h ${AREA_DIR}/personnel_dialogs.cpp
  ${AREA_DIR}/personnel_grid.h ${AREA_DIR}/personnel_grid.cpp
  ${AREA_DIR}/personnel_page.h ${AREA_DIR}/personnel_page.cpp)
