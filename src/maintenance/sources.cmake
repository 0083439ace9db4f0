list(APPEND TARVELL_CORE_SOURCES
  ${_dir}/tabbed_lines.cpp
  ${_dir}/pattern_file.cpp
  ${_dir}/default_patterns.cpp
  ${_dir}/game_pays_file.cpp
  ${_dir}/pattern_grid.cpp
  ${_dir}/count_text.cpp
)
