tarvell_add_test(NAME tst_menus SOURCES ${_dir}/tst_menus.cpp)
