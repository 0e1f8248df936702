velmora_add_test(tst_tenant_api_message SOURCES ${AREA_DIR}/tst_tenant_api_message.cpp)
