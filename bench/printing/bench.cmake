add_executable(bench_printing ${_dir}/bench_printing.cpp)
target_link_libraries(bench_printing PRIVATE tarvell_test_support)
