add_executable(minimal_window ${_dir}/minimal_window.cpp ${CMAKE_SOURCE_DIR}/src/platform/startup_probe.cpp)
target_include_directories(minimal_window PRIVATE ${CMAKE_SOURCE_DIR}/src)
target_link_libraries(minimal_window PRIVATE Qt6::Widgets)
# The probe waits for the X server as the caller's does.
if(TARGET PkgConfig::XCB_KEYSYMS)
  target_link_libraries(minimal_window PRIVATE PkgConfig::XCB_KEYSYMS)
  target_compile_definitions(minimal_window PRIVATE TARVELL_HAVE_XCB=1)
endif()

add_executable(bench_startup ${_dir}/bench_startup.cpp)
target_link_libraries(bench_startup PRIVATE Qt6::Core)
target_compile_definitions(bench_startup PRIVATE TARVELL_BINARY="$<TARGET_FILE:tarvell>")
add_dependencies(bench_startup tarvell minimal_window)
