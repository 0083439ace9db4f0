tarvell_add_test(NAME tst_app_life SOURCES ${_dir}/tst_app_life.cpp)
tarvell_add_test(NAME tst_startup XVFB SOURCES ${_dir}/tst_startup.cpp)
target_compile_definitions(tst_startup PRIVATE TARVELL_BINARY="$<TARGET_FILE:tarvell>")
add_dependencies(tst_startup tarvell)
tarvell_add_test(NAME tst_window_titles XVFB SOURCES ${_dir}/tst_window_titles.cpp)
tarvell_add_test(NAME tst_hall_voice XVFB SOURCES ${_dir}/tst_hall_voice.cpp ${_dir}/hall_audio.h)
target_compile_definitions(tst_hall_voice PRIVATE TARVELL_BINARY="$<TARGET_FILE:tarvell>")
add_dependencies(tst_hall_voice tarvell tarvell-voice)
# About two minutes on an idle machine, mostly the voice heard in real time;
# a loaded one stretches it, and a fault costs a minute's wait per case.
set_tests_properties(tst_hall_voice PROPERTIES TIMEOUT 600)
tarvell_add_test(NAME tst_voice_texts SOURCES ${_dir}/tst_voice_texts.cpp ${_dir}/hall_audio.h)
target_compile_definitions(tst_voice_texts PRIVATE TARVELL_VOICE_BINARY="$<TARGET_FILE:tarvell-voice>")
add_dependencies(tst_voice_texts tarvell-voice)
set_tests_properties(tst_voice_texts PROPERTIES TIMEOUT 400)
# The voice on a speech-dispatcher that another client speaks through too.
tarvell_add_test(NAME tst_hall_shared SOURCES ${_dir}/tst_hall_shared.cpp ${_dir}/hall_audio.h)
target_compile_definitions(tst_hall_shared PRIVATE TARVELL_VOICE_BINARY="$<TARGET_FILE:tarvell-voice>")
add_dependencies(tst_hall_shared tarvell-voice)
set_tests_properties(tst_hall_shared PROPERTIES TIMEOUT 400)
# The tests that play through audio servers of their own run one at a
# time: together they start five servers and a dozen voices at once, and a
# loaded machine then makes the voice miss deadlines the tests hold it to.
set_property(TEST tst_hall_voice tst_voice_texts tst_hall_shared APPEND PROPERTY RESOURCE_LOCK hall_audio)
