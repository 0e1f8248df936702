target_sources(velmora_logic PRIVATE
  ${AREA_DIR}/deleted_property_model.h ${AREA_DIR}/deleted_property_model.cpp
  ${AREA_DIR}/independent_unit_model.h ${AREA_DIR}/independent_unit_model.cpp
  ${AREA_DIR}/managed_property_model.h ${AREA_DIR}/managed_property_model.cpp
  ${AREA_DIR}/person_model.h ${AREA_DIR}/person_model.cpp
  ${AREA_DIR}/property_inputs.h
  ${AREA_DIR}/property_list_reader.h ${AREA_DIR}/property_list_reader.cpp
  ${AREA_DIR}/property_repository.h ${AREA_DIR}/property_repository.cpp
  ${AREA_DIR}/resident_created.h ${AREA_DIR}/resident_created.cpp
  ${AREA_DIR}/unit_directory_model.h ${AREA_DIR}/unit_directory_model.cpp
  ${AREA_DIR}/unit_relation_model.h ${AREA_DIR}/unit_relation_model.cpp)
