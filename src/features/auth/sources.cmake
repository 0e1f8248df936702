target_sources(velmora_logic PRIVATE
  ${AREA_DIR}/data/auth_repository.h ${AREA_DIR}/data/auth_repository.cpp
  ${AREA_DIR}/domain/active_tenant_controller.h ${AREA_DIR}/domain/active_tenant_controller.cpp
  ${AREA_DIR}/domain/auth_controller.h ${AREA_DIR}/domain/auth_controller.cpp
  ${AREA_DIR}/domain/device_registration.h
  ${AREA_DIR}/domain/login_portal.h ${AREA_DIR}/domain/login_portal.cpp
  ${AREA_DIR}/domain/login_portal_controller.h ${AREA_DIR}/domain/login_portal_controller.cpp
  ${AREA_DIR}/domain/sign_in_messages.h ${AREA_DIR}/domain/sign_in_messages.cpp
  ${AREA_DIR}/domain/tenant_membership.h ${AREA_DIR}/domain/tenant_membership.cpp
  ${AREA_DIR}/domain/user.h ${AREA_DIR}/domain/user.cpp
  ${AREA_DIR}/domain/user_shell.h ${AREA_DIR}/domain/user_shell.cpp)
target_sources(velmora_ui PRIVATE
  ${AREA_DIR}/presentation/change_password_page.h ${AREA_DIR}/presentation/change_password_page.cpp
  ${AREA_DIR}/presentation/login_page.h ${AREA_DIR}/presentation/login_page.cpp
  ${AREA_DIR}/presentation/portal_gate_page.h ${AREA_DIR}/presentation/portal_gate_page.cpp)
