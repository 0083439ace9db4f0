add_executable(bench_maintenance ${_dir}/bench_maintenance.cpp)
target_link_libraries(bench_maintenance PRIVATE tarvell_test_support)
