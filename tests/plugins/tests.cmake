# The Secret Service storage runs inside a private D-Bus session with a throw-away keyring.
velmora_add_test(tests_plugins tst_secret_service_storage
  WRAPPER ${AREA_DIR}/with_private_keyring.sh)
# No display: the keyring's password prompt must fail instead of waiting for someone to type.
set_tests_properties(tst_secret_service_storage PROPERTIES
  ENVIRONMENT "${VELMORA_TEST_ENVIRONMENT};DISPLAY=;WAYLAND_DISPLAY=")
velmora_add_test(tests_plugins tst_secret_session_cipher)
velmora_add_test(tests_plugins tst_lazy_pdf_view)
