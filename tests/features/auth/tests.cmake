velmora_add_test(tst_auth_session SOURCES ${AREA_DIR}/tst_auth_session.cpp)
velmora_add_test(tst_auth_models SOURCES ${AREA_DIR}/tst_auth_models.cpp)
velmora_add_test(tst_sign_in_messages SOURCES ${AREA_DIR}/tst_sign_in_messages.cpp)
velmora_add_test(tst_sign_in_pages SOURCES ${AREA_DIR}/tst_sign_in_pages.cpp LIBS velmora_ui)
