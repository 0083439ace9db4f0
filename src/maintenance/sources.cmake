list(APPEND TARVELL_UI_SOURCES
  ${_dir}/data_file_state.cpp
  ${_dir}/game_pays_maintenance.cpp
  ${_dir}/maintenance.cpp
  ${_dir}/maintenance_form.cpp
)
