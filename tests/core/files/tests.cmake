tarvell_add_test(NAME tst_preferences_file CORE SOURCES ${_dir}/tst_preferences_file.cpp)
tarvell_add_test(NAME tst_maintenance_files CORE SOURCES ${_dir}/tst_maintenance_files.cpp)
