add_executable(minimal_window ${_dir}/minimal_window.cpp)
target_link_libraries(minimal_window PRIVATE Qt6::Widgets)

# The benchmark sees both programs' first frames through the X server's
# DAMAGE extension.
if(PkgConfig_FOUND)
  pkg_check_modules(XCB_DAMAGE IMPORTED_TARGET xcb-damage xcb)
endif()
if(XCB_DAMAGE_FOUND)
  add_executable(bench_startup ${_dir}/bench_startup.cpp ${_dir}/frame_watch.cpp ${_dir}/process_tree.cpp)
  target_link_libraries(bench_startup PRIVATE Qt6::Gui PkgConfig::XCB_DAMAGE)
  target_compile_definitions(bench_startup PRIVATE TARVELL_BINARY="$<TARGET_FILE:tarvell>")
  add_dependencies(bench_startup tarvell minimal_window)
else()
  message(STATUS "bench_startup is not built: it needs xcb-damage (scripts/install-deps.sh installs it)")
endif()
