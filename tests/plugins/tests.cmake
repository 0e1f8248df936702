velmora_add_test(tst_keychain_storage SOURCES ${AREA_DIR}/tst_keychain_storage.cpp
  LIBS velmora_plugins MANUAL)
# One case per process: the secret-service connection is made once per process.
add_test(NAME tst_keychain_storage_round_trip
  COMMAND ${AREA_DIR}/with_private_keyring.sh $<TARGET_FILE:tst_keychain_storage>
          tokens_roundTripThroughTheSecretService)
add_test(NAME tst_keychain_storage_unavailable
  COMMAND $<TARGET_FILE:tst_keychain_storage> withoutASecretService_failsInsteadOfFallingBack)
set_tests_properties(tst_keychain_storage_round_trip tst_keychain_storage_unavailable PROPERTIES
  TIMEOUT 120
  ENVIRONMENT "${VELMORA_TEST_ENVIRONMENT};DISPLAY=;DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent/velmora-bus")
velmora_add_test(tst_lazy_pdf_view SOURCES ${AREA_DIR}/tst_lazy_pdf_view.cpp LIBS velmora_plugins)
add_dependencies(tst_lazy_pdf_view pdf_view)
