tarvell_add_test(NAME tst_preferences_file CORE SOURCES ${_dir}/tst_preferences_file.cpp)
tarvell_add_test(NAME tst_menus SOURCES ${_dir}/tst_menus.cpp)
