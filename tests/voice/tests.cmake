# The voice process: its rules over an engine the test plays, then the real
# tarvell-voice on the real engines, heard through an audio server of the
# test's own.
tarvell_add_test(NAME tst_voice_host CORE SOURCES ${_dir}/tst_voice_host.cpp ${PROJECT_SOURCE_DIR}/src/voice/voice_host.cpp)
target_link_libraries(tst_voice_host PRIVATE tarvell_voice)

foreach(_test tst_voice_engines tst_voice_interrupts tst_voice_requests)
  tarvell_add_test(NAME ${_test} CORE SOURCES ${_dir}/${_test}.cpp)
  target_link_libraries(${_test} PRIVATE tarvell_voice)
  target_compile_definitions(${_test} PRIVATE TARVELL_VOICE_BINARY="$<TARGET_FILE:tarvell-voice>")
  add_dependencies(${_test} tarvell-voice)
endforeach()
# A copy of flite's voice library that hangs as it loads.
add_library(tst_hanging_library SHARED ${_dir}/hanging_library.cpp)
target_compile_definitions(tst_voice_engines PRIVATE TARVELL_HANGING_LIBRARY="$<TARGET_FILE:tst_hanging_library>")
add_dependencies(tst_voice_engines tst_hanging_library)
set_tests_properties(tst_voice_engines PROPERTIES TIMEOUT 300)
set_tests_properties(tst_voice_interrupts PROPERTIES TIMEOUT 900)
# Like the other tests that play through audio servers of their own, one at
# a time.
set_property(TEST tst_voice_engines tst_voice_interrupts APPEND PROPERTY RESOURCE_LOCK hall_audio)
