target_sources(velmora_logic PRIVATE
  ${AREA_DIR}/resident_inputs.h ${AREA_DIR}/resident_inputs.cpp
  ${AREA_DIR}/resident_overview_model.h ${AREA_DIR}/resident_overview_model.cpp
  ${AREA_DIR}/resident_payment_model.h ${AREA_DIR}/resident_payment_model.cpp
  ${AREA_DIR}/resident_repository.h ${AREA_DIR}/resident_repository.cpp
  ${AREA_DIR}/resident_unit_model.h ${AREA_DIR}/resident_unit_model.cpp)
