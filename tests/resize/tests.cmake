tarvell_add_test(NAME tst_resize_engine SOURCES ${_dir}/tst_resize_engine.cpp ${_dir}/resize_test_window.h)
tarvell_add_test(NAME tst_resize_main_window SOURCES ${_dir}/tst_resize_main_window.cpp ${_dir}/resize_test_window.h)
tarvell_add_test(NAME tst_resize_screen XVFB SOURCES ${_dir}/tst_resize_screen.cpp ${_dir}/resize_test_window.h)
