velmora_add_test(tests_core tst_api_client SOURCES ${AREA_DIR}/network/tst_api_client.cpp)
velmora_add_test(tests_core tst_token_storage SOURCES ${AREA_DIR}/storage/tst_token_storage.cpp)
velmora_add_test(tests_core tst_json_reader SOURCES ${AREA_DIR}/json/tst_json_reader.cpp)
velmora_add_test(tests_core tst_money SOURCES ${AREA_DIR}/money/tst_money.cpp)
