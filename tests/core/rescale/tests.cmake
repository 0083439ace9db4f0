tarvell_add_test(NAME tst_rescale_math CORE SOURCES ${_dir}/tst_rescale_math.cpp)
