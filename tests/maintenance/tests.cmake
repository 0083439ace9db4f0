tarvell_add_test(NAME tst_maintenance_files CORE SOURCES ${_dir}/tst_maintenance_files.cpp)
