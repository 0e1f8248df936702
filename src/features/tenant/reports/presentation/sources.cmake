target_sources(velmora_ui PRIVATE
  ${AREA_DIR}/report_archive_dialog.h ${AREA_DIR}/report_archive_dialog.cpp
  ${AREA_DIR}/report_branding_dialog.h ${AREA_DIR}/report_branding_dialog.cpp
  ${AREA_DIR}/report_center_arguments.h ${AREA_DIR}/report_center_arguments.cpp
  ${AREA_DIR}/report_center_page.h ${AREA_DIR}/report_center_page.cpp
  ${AREA_DIR}/report_job_row.h ${AREA_DIR}/report_job_row.cpp
  ${AREA_DIR}/report_order_dialog.h ${AREA_DIR}/report_order_dialog.cpp)
