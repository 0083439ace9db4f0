qt_add_resources(_printing_resources ${_dir}/printing.qrc)
list(APPEND TARVELL_UI_SOURCES
  ${_printing_resources}
  ${_dir}/card_batch.cpp
  ${_dir}/card_sheet_page.cpp
  ${_dir}/help.cpp
  ${_dir}/manual_print.cpp
  ${_dir}/print_page.cpp
  ${_dir}/styled_text_printer.cpp
)
