tarvell_add_test(NAME tst_window1_form SOURCES ${_dir}/tst_window1_form.cpp)
