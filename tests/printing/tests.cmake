tarvell_add_test(NAME tst_card_numbers CORE SOURCES ${_dir}/tst_card_numbers.cpp)
tarvell_add_test(NAME tst_card_printing SOURCES ${_dir}/tst_card_printing.cpp ${_dir}/pdf_words.h)
