# The Secret Service storage runs inside a private D-Bus session with a throw-away keyring.
velmora_add_test(tst_secret_service_storage
  SOURCES ${AREA_DIR}/tst_secret_service_storage.cpp
  LIBS velmora_plugins
  WRAPPER ${AREA_DIR}/with_private_keyring.sh)
# No display: the keyring's password prompt must fail instead of waiting for someone to type.
set_tests_properties(tst_secret_service_storage PROPERTIES
  ENVIRONMENT "${VELMORA_TEST_ENVIRONMENT};DISPLAY=;WAYLAND_DISPLAY=")
velmora_add_test(tst_secret_session_cipher SOURCES ${AREA_DIR}/tst_secret_session_cipher.cpp
  LIBS velmora_plugins OpenSSL::Crypto)
velmora_add_test(tst_lazy_pdf_view SOURCES ${AREA_DIR}/tst_lazy_pdf_view.cpp LIBS velmora_plugins)
add_dependencies(tst_lazy_pdf_view pdf_view)
