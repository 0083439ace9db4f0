tarvell_add_test(NAME tst_engine_core CORE SOURCES ${_dir}/tst_engine_core.cpp)
tarvell_add_test(NAME tst_call_back_texts CORE SOURCES ${_dir}/tst_call_back_texts.cpp)
tarvell_add_test(NAME tst_card_numbers CORE SOURCES ${_dir}/tst_card_numbers.cpp)
