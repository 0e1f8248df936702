target_sources(velmora_logic PRIVATE
  ${AREA_DIR}/file_picker_rules.h ${AREA_DIR}/file_picker_rules.cpp
  ${AREA_DIR}/file_picker.h ${AREA_DIR}/file_picker.cpp
  ${AREA_DIR}/file_picker_error.h
  ${AREA_DIR}/file_size_limits.h
  ${AREA_DIR}/file_too_large_error.h ${AREA_DIR}/file_too_large_error.cpp
  ${AREA_DIR}/save_file_name.h ${AREA_DIR}/save_file_name.cpp
  ${AREA_DIR}/picked_file.h ${AREA_DIR}/picked_file.cpp)
