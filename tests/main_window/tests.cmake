tarvell_add_test(NAME tst_window1_form SOURCES ${_dir}/tst_window1_form.cpp)
tarvell_add_test(NAME tst_call_back_texts CORE SOURCES ${_dir}/tst_call_back_texts.cpp)
tarvell_add_test(NAME tst_window1_life_cycle SOURCES ${_dir}/tst_window1_life_cycle.cpp)
