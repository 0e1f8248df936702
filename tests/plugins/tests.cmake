# The Secret Service storage runs inside a private D-Bus session with a throw-away keyring.
velmora_add_test(tests_plugins tst_secret_service_storage
  WRAPPER ${AREA_DIR}/with_private_keyring.sh)
# No display: the keyring's password prompt must fail instead of waiting for someone to type.
set_property(TEST tst_secret_service_storage APPEND PROPERTY ENVIRONMENT "DISPLAY=;WAYLAND_DISPLAY=")
# The Secret Service client against a fake service on a bus of the test's own.
velmora_add_test(tests_plugins tst_secret_service_client
  SOURCES ${AREA_DIR}/tst_secret_service_client.cpp
          ${AREA_DIR}/fake_secret_service.h ${AREA_DIR}/fake_secret_service.cpp)
# A D-Bus daemon of a test's own, for both Secret Service tests.
target_sources(tests_plugins PRIVATE ${AREA_DIR}/private_bus.h ${AREA_DIR}/private_bus.cpp)
velmora_add_test(tests_plugins tst_secret_session_cipher)
velmora_add_test(tests_plugins tst_lazy_pdf_view)
velmora_add_test(tests_plugins tst_lazy_crypto_provider)
velmora_add_test(tests_plugins tst_lazy_http_transport)
velmora_add_test(tests_plugins tst_qt_http_transport)
velmora_add_test(tests_plugins tst_qt_file_dialogs)
