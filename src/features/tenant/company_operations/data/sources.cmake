target_sources(velmora_logic PRIVATE
  ${AREA_DIR}/company_expense_model.h ${AREA_DIR}/company_expense_model.cpp
  ${AREA_DIR}/company_office_model.h ${AREA_DIR}/company_office_model.cpp
  ${AREA_DIR}/company_operations_repository.h ${AREA_DIR}/company_operations_repository.cpp
  ${AREA_DIR}/company_operations_summary.h ${AREA_DIR}/company_operations_summary.cpp
  ${AREA_DIR}/company_vehicle_model.h ${AREA_DIR}/company_vehicle_model.cpp
  ${AREA_DIR}/editable_employee.h ${AREA_DIR}/editable_employee.cpp
  ${AREA_DIR}/employee_category_model.h ${AREA_DIR}/employee_category_model.cpp
  ${AREA_DIR}/employee_cost_model.h ${AREA_DIR}/employee_cost_model.cpp
  ${AREA_DIR}/employee_created.h ${AREA_DIR}/employee_created.cpp
  ${AREA_DIR}/employee_inputs.h
  ${AREA_DIR}/employee_leave_model.h ${AREA_DIR}/employee_leave_model.cpp
  ${AREA_DIR}/employee_model.h ${AREA_DIR}/employee_model.cpp
  ${AREA_DIR}/employee_option_model.h ${AREA_DIR}/employee_option_model.cpp
  ${AREA_DIR}/employee_shift_model.h ${AREA_DIR}/employee_shift_model.cpp
  ${AREA_DIR}/fixed_asset_model.h ${AREA_DIR}/fixed_asset_model.cpp
  ${AREA_DIR}/office_record_bodies.h ${AREA_DIR}/office_record_bodies.cpp
  ${AREA_DIR}/office_record_inputs.h
  ${AREA_DIR}/office_subscription_model.h ${AREA_DIR}/office_subscription_model.cpp
  ${AREA_DIR}/operations_section.h ${AREA_DIR}/operations_section.cpp
  ${AREA_DIR}/personnel_bodies.h ${AREA_DIR}/personnel_bodies.cpp
  ${AREA_DIR}/sent_text.h ${AREA_DIR}/sent_text.cpp
  ${AREA_DIR}/shift_assignment_model.h ${AREA_DIR}/shift_assignment_model.cpp
  ${AREA_DIR}/shift_inputs.h
  ${AREA_DIR}/subscription_bill_model.h ${AREA_DIR}/subscription_bill_model.cpp
  ${AREA_DIR}/vehicle_history.h ${AREA_DIR}/vehicle_history.cpp
  ${AREA_DIR}/vendor_contract_model.h ${AREA_DIR}/vendor_contract_model.cpp
  ${AREA_DIR}/vendor_model.h ${AREA_DIR}/vendor_model.cpp)
