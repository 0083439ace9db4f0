# The voice process, tarvell-voice: its protocol and the flite decision make
# the small library that the program and the tests link
# (TARVELL_VOICE_SOURCES); the engine's host is the executable's own
# (TARVELL_VOICE_HOST_SOURCES), the one place that links Qt TextToSpeech.
list(APPEND TARVELL_VOICE_SOURCES
  ${_dir}/flite_retry.cpp
  ${_dir}/voice_protocol.cpp
)
list(APPEND TARVELL_VOICE_HOST_SOURCES
  ${_dir}/audio_output.cpp
  ${_dir}/voice_host.cpp
  ${_dir}/voice_main.cpp
)
