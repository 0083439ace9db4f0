tarvell_add_test(NAME tst_engine_core CORE SOURCES ${_dir}/tst_engine_core.cpp)
tarvell_add_test(NAME tst_game_flow SOURCES ${_dir}/tst_game_flow.cpp ${_dir}/caller_fixture.h)
tarvell_add_test(NAME tst_displays SOURCES ${_dir}/tst_displays.cpp ${_dir}/caller_fixture.h)
tarvell_add_test(NAME tst_game_variants SOURCES ${_dir}/tst_game_variants.cpp ${_dir}/caller_fixture.h)
