list(APPEND TARVELL_UI_SOURCES
  ${_dir}/about_box.cpp
  ${_dir}/self_test.cpp
  ${_dir}/update_window.cpp
)
