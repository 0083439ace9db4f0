tarvell_add_test(NAME tst_pattern_window SOURCES ${_dir}/tst_pattern_window.cpp ${_dir}/maintenance_fixture.h)
tarvell_add_test(NAME tst_game_pays_window SOURCES ${_dir}/tst_game_pays_window.cpp ${_dir}/maintenance_fixture.h)
tarvell_add_test(NAME tst_maintenance_faults SOURCES ${_dir}/tst_maintenance_faults.cpp ${_dir}/maintenance_fixture.h)
tarvell_add_test(NAME tst_maintenance_start SOURCES ${_dir}/tst_maintenance_start.cpp ${_dir}/maintenance_fixture.h)
