target_sources(velmora_logic PRIVATE
  ${AREA_DIR}/report_branding_model.h ${AREA_DIR}/report_branding_model.cpp
  ${AREA_DIR}/report_file_data.h
  ${AREA_DIR}/report_job_model.h ${AREA_DIR}/report_job_model.cpp
  ${AREA_DIR}/reporting_inputs.h
  ${AREA_DIR}/reporting_repository.h ${AREA_DIR}/reporting_repository.cpp)
