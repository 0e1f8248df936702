target_sources(velmora_ui PRIVATE
  ${AREA_DIR}/bank_account_card.h ${AREA_DIR}/bank_account_card.cpp
  ${AREA_DIR}/bank_account_dialog.h ${AREA_DIR}/bank_account_dialog.cpp
  ${AREA_DIR}/bank_accounts_page.h ${AREA_DIR}/bank_accounts_page.cpp)
