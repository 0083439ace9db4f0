tarvell_add_test(NAME tst_screen_reader SOURCES ${_dir}/tst_screen_reader.cpp)
# The drop-downs read through AT-SPI on the real program, with a session bus
# and an accessibility bus of the test's own.
find_package(Qt6 6.4 REQUIRED COMPONENTS DBus)
tarvell_add_test(NAME tst_drop_downs_atspi XVFB SOURCES ${_dir}/tst_drop_downs_atspi.cpp)
target_link_libraries(tst_drop_downs_atspi PRIVATE Qt6::DBus)
target_compile_definitions(tst_drop_downs_atspi PRIVATE TARVELL_BINARY="$<TARGET_FILE:tarvell>")
add_dependencies(tst_drop_downs_atspi tarvell)
