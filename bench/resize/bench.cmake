add_executable(bench_resize ${_dir}/bench_resize.cpp)
target_link_libraries(bench_resize PRIVATE tarvell_test_support)
