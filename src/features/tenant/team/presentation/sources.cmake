target_sources(velmora_ui PRIVATE
  ${AREA_DIR}/permission_group_tile.h ${AREA_DIR}/permission_group_tile.cpp
  ${AREA_DIR}/team_account_dialog.h ${AREA_DIR}/team_account_dialog.cpp
  ${AREA_DIR}/team_accounts_page.h ${AREA_DIR}/team_accounts_page.cpp
  ${AREA_DIR}/team_tone.h ${AREA_DIR}/team_tone.cpp
  ${AREA_DIR}/team_icon_tile.h ${AREA_DIR}/team_icon_tile.cpp
  ${AREA_DIR}/team_member_card.h ${AREA_DIR}/team_member_card.cpp
  ${AREA_DIR}/team_role_change_dialog.h ${AREA_DIR}/team_role_change_dialog.cpp
  ${AREA_DIR}/team_submission.h
  ${AREA_DIR}/temporary_password_dialog.h ${AREA_DIR}/temporary_password_dialog.cpp
  ${AREA_DIR}/tenant_role_card.h ${AREA_DIR}/tenant_role_card.cpp
  ${AREA_DIR}/tenant_role_dialog.h ${AREA_DIR}/tenant_role_dialog.cpp
  ${AREA_DIR}/tenant_roles_page.h ${AREA_DIR}/tenant_roles_page.cpp)
