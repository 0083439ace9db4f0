# The voice process, tarvell-voice: its protocol makes the small library that
# the program and the tests link (TARVELL_VOICE_SOURCES); the rules it keeps
# over an engine, the engines and its main are the executable's own
# (TARVELL_VOICE_HOST_SOURCES), the one place that links the speech and audio
# libraries. The rules (voice_host.cpp) use Qt Core only, so that a test can
# drive them with an engine of its own.
list(APPEND TARVELL_VOICE_SOURCES
  ${_dir}/voice_protocol.cpp
)
list(APPEND TARVELL_VOICE_HOST_SOURCES
  ${_dir}/flite_engine.cpp
  ${_dir}/speechd_engine.cpp
  ${_dir}/voice_engine.h
  ${_dir}/voice_host.cpp
  ${_dir}/voice_main.cpp
)
