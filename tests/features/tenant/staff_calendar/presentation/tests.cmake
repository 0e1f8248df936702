velmora_add_test(tests_tenant tst_calendar_palette)
velmora_add_test(tests_tenant tst_calendar_event_form
  SOURCES ${AREA_DIR}/tst_calendar_event_form.cpp ${AREA_DIR}/planning_dialog_support.h)
velmora_add_test(tests_tenant tst_bulk_planning_form
  SOURCES ${AREA_DIR}/tst_bulk_planning_form.cpp ${AREA_DIR}/planning_dialog_support.h)
velmora_add_test(tests_tenant tst_overtime_form
  SOURCES ${AREA_DIR}/tst_overtime_form.cpp ${AREA_DIR}/planning_dialog_support.h)
velmora_add_test(tests_tenant tst_employee_calendar
  SOURCES ${AREA_DIR}/tst_employee_calendar.cpp ${AREA_DIR}/planning_dialog_support.h)
velmora_add_test(tests_devservice tst_planner_demo_service
  SOURCES ${AREA_DIR}/tst_planner_demo_service.cpp)
