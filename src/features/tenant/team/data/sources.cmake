target_sources(velmora_logic PRIVATE
  ${AREA_DIR}/create_team_account_result.h ${AREA_DIR}/create_team_account_result.cpp
  ${AREA_DIR}/permission_catalog_item.h ${AREA_DIR}/permission_catalog_item.cpp
  ${AREA_DIR}/team_inputs.h
  ${AREA_DIR}/team_member_model.h ${AREA_DIR}/team_member_model.cpp
  ${AREA_DIR}/team_wire.h ${AREA_DIR}/team_wire.cpp
  ${AREA_DIR}/tenant_role_model.h ${AREA_DIR}/tenant_role_model.cpp
  ${AREA_DIR}/tenant_role_permission_model.h ${AREA_DIR}/tenant_role_permission_model.cpp
  ${AREA_DIR}/tenant_roles_repository.h ${AREA_DIR}/tenant_roles_repository.cpp
  ${AREA_DIR}/tenant_team_repository.h ${AREA_DIR}/tenant_team_repository.cpp)
