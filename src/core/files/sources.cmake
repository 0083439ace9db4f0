list(APPEND TARVELL_CORE_SOURCES
  ${_dir}/default_patterns.cpp
  ${_dir}/game_pays_file.cpp
  ${_dir}/pattern_file.cpp
  ${_dir}/preferences_file.cpp
  ${_dir}/in_use_flag.cpp
)
