velmora_add_test(tests_tenant tst_tenant_roles_page SOURCES ${AREA_DIR}/tst_tenant_roles_page.cpp)
velmora_add_test(tests_tenant tst_team_accounts_page
  SOURCES ${AREA_DIR}/tst_team_accounts_page.cpp)
