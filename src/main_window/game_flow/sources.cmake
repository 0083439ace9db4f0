list(APPEND TARVELL_UI_SOURCES
  ${_dir}/hot_key_module.cpp
  ${_dir}/window1_call_back.cpp
  ${_dir}/window1_display_options.cpp
  ${_dir}/window1_handover.cpp
  ${_dir}/window1_hot_keys.cpp
  ${_dir}/window1_life_cycle.cpp
  ${_dir}/window1_patterns.cpp
  ${_dir}/window1_session.cpp
  ${_dir}/window1_speed.cpp
)
