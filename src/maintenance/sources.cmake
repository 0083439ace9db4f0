list(APPEND TARVELL_CORE_SOURCES
  ${_dir}/tabbed_lines.cpp
  ${_dir}/pattern_file.cpp
  ${_dir}/default_patterns.cpp
  ${_dir}/game_pays_file.cpp
  ${_dir}/pattern_grid.cpp
  ${_dir}/count_text.cpp
)
list(APPEND TARVELL_UI_SOURCES
  ${_dir}/data_file_state.cpp
  ${_dir}/form_parts.cpp
  ${_dir}/maintenance.cpp
  ${_dir}/maintenance_form.cpp
  ${_dir}/game_pays_maintenance.cpp
)
