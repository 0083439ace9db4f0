tarvell_add_test(NAME tst_game_variants SOURCES ${_dir}/tst_game_variants.cpp)
