tarvell_add_test(NAME tst_engine_core CORE SOURCES ${_dir}/tst_engine_core.cpp)
