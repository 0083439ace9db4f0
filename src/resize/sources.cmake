list(APPEND TARVELL_UI_SOURCES
  ${_dir}/control_kind.cpp
  ${_dir}/didevizuvav.cpp
  ${_dir}/window_effects.cpp
  ${_dir}/rescale/list_row_height.cpp
  ${_dir}/rescale/rescale_pass.cpp
  ${_dir}/rescale/styled_text.cpp
)
