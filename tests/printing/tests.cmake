tarvell_add_test(NAME tst_card_printing SOURCES ${_dir}/tst_card_printing.cpp ${_dir}/pdf_words.h)
tarvell_add_test(NAME tst_help_window SOURCES ${_dir}/tst_help_window.cpp)
target_compile_definitions(tst_help_window PRIVATE TARVELL_ICON_SVG="${CMAKE_SOURCE_DIR}/packaging/tarvell.svg")
tarvell_add_test(NAME tst_manual_printing SOURCES ${_dir}/tst_manual_printing.cpp ${_dir}/pdf_words.h)
