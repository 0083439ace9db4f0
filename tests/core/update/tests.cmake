tarvell_add_test(NAME tst_update_feed CORE SOURCES ${_dir}/tst_update_feed.cpp)
