tarvell_add_test(NAME tst_screen_reader SOURCES ${_dir}/tst_screen_reader.cpp)
