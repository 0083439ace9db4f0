list(APPEND TARVELL_CORE_SOURCES
  ${_dir}/card_numbers.cpp
  ${_dir}/card_sheet.cpp
)
qt_add_resources(_printing_resources ${_dir}/printing.qrc)
list(APPEND TARVELL_UI_SOURCES
  ${_dir}/print_page.cpp
  ${_dir}/card_sheet_page.cpp
  ${_dir}/app_bingo_print.cpp
  ${_dir}/help.cpp
  ${_dir}/styled_text_printer.cpp
  ${_dir}/manual_print.cpp
  ${_printing_resources}
)
