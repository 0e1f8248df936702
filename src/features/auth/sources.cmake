target_sources(velmora_logic PRIVATE
  ${AREA_DIR}/data/auth_inputs.h
  ${AREA_DIR}/data/auth_repository.h ${AREA_DIR}/data/auth_repository.cpp
  ${AREA_DIR}/data/onboarding_documents.h ${AREA_DIR}/data/onboarding_documents.cpp
  ${AREA_DIR}/domain/active_tenant_controller.h ${AREA_DIR}/domain/active_tenant_controller.cpp
  ${AREA_DIR}/domain/auth_controller.h ${AREA_DIR}/domain/auth_controller.cpp
  ${AREA_DIR}/domain/device_registration.h
  ${AREA_DIR}/domain/login_portal.h ${AREA_DIR}/domain/login_portal.cpp
  ${AREA_DIR}/domain/login_portal_controller.h ${AREA_DIR}/domain/login_portal_controller.cpp
  ${AREA_DIR}/domain/sign_in_messages.h ${AREA_DIR}/domain/sign_in_messages.cpp
  ${AREA_DIR}/domain/tenant_membership.h ${AREA_DIR}/domain/tenant_membership.cpp
  ${AREA_DIR}/domain/user.h ${AREA_DIR}/domain/user.cpp)
target_sources(velmora_ui PRIVATE
  ${AREA_DIR}/presentation/change_password_page.h ${AREA_DIR}/presentation/change_password_page.cpp
  ${AREA_DIR}/presentation/error_panel.h ${AREA_DIR}/presentation/error_panel.cpp
  ${AREA_DIR}/presentation/forgot_password_page.h ${AREA_DIR}/presentation/forgot_password_page.cpp
  ${AREA_DIR}/presentation/legal_choice.h ${AREA_DIR}/presentation/legal_choice.cpp
  ${AREA_DIR}/presentation/login_page.h ${AREA_DIR}/presentation/login_page.cpp
  ${AREA_DIR}/presentation/password_fields.h ${AREA_DIR}/presentation/password_fields.cpp
  ${AREA_DIR}/presentation/portal_badge.h ${AREA_DIR}/presentation/portal_badge.cpp
  ${AREA_DIR}/presentation/portal_card.h ${AREA_DIR}/presentation/portal_card.cpp
  ${AREA_DIR}/presentation/portal_gate_page.h ${AREA_DIR}/presentation/portal_gate_page.cpp
  ${AREA_DIR}/presentation/service_host_caption.h ${AREA_DIR}/presentation/service_host_caption.cpp)
