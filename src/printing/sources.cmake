list(APPEND TARVELL_CORE_SOURCES
  ${_dir}/card_numbers.cpp
  ${_dir}/card_sheet.cpp
)
list(APPEND TARVELL_UI_SOURCES
  ${_dir}/print_page.cpp
  ${_dir}/card_sheet_page.cpp
  ${_dir}/app_bingo_print.cpp
)
