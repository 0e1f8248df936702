velmora_add_test(tests_core tst_api_client SOURCES ${AREA_DIR}/network/tst_api_client.cpp)
velmora_add_test(tests_core tst_loopback_host SOURCES ${AREA_DIR}/network/tst_loopback_host.cpp)
velmora_add_test(tests_core tst_token_storage SOURCES ${AREA_DIR}/storage/tst_token_storage.cpp)
velmora_add_test(tests_core tst_json_reader SOURCES ${AREA_DIR}/json/tst_json_reader.cpp)
velmora_add_test(tests_core tst_lenient_values SOURCES ${AREA_DIR}/json/tst_lenient_values.cpp)
velmora_add_test(tests_core tst_money SOURCES ${AREA_DIR}/money/tst_money.cpp)
velmora_add_test(tests_core tst_process_dumping SOURCES ${AREA_DIR}/security/tst_process_dumping.cpp)
velmora_add_test(tests_core tst_file_picker_rules SOURCES ${AREA_DIR}/files/tst_file_picker_rules.cpp)
velmora_add_test(tests_core tst_file_picker SOURCES ${AREA_DIR}/files/tst_file_picker.cpp)
velmora_add_test(tests_core tst_save_file_name SOURCES ${AREA_DIR}/files/tst_save_file_name.cpp)
# Run in a zone whose clocks skip an hour, to read a local time that does not exist.
velmora_add_test(tests_core tst_instant_gap SOURCES ${AREA_DIR}/json/tst_instant_gap.cpp)
set_tests_properties(tst_instant_gap PROPERTIES
  ENVIRONMENT "${VELMORA_TEST_ENVIRONMENT};TZ=Europe/Berlin")
# Run at +03:00, where an instant late in the UTC day is already the next day.
velmora_add_test(tests_core tst_lenient_day SOURCES ${AREA_DIR}/json/tst_lenient_day.cpp)
set_tests_properties(tst_lenient_day PROPERTIES
  ENVIRONMENT "${VELMORA_TEST_ENVIRONMENT};TZ=Europe/Istanbul")
velmora_add_test(tests_core tst_response_decoding SOURCES ${AREA_DIR}/network/tst_response_decoding.cpp)
velmora_add_test(tests_core tst_freed_memory SOURCES ${AREA_DIR}/memory/tst_freed_memory.cpp)
velmora_add_test(tests_core tst_heap_room SOURCES ${AREA_DIR}/memory/tst_heap_room.cpp)
velmora_add_test(tests_core tst_qt_pool_warmup SOURCES ${AREA_DIR}/async/tst_qt_pool_warmup.cpp)
