tarvell_add_test(NAME tst_services SOURCES ${_dir}/tst_services.cpp)
