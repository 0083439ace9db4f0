add_executable(bench_call ${_dir}/bench_call.cpp)
target_link_libraries(bench_call PRIVATE tarvell_test_support)
