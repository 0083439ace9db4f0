list(APPEND TARVELL_CORE_SOURCES
  ${_dir}/update_feed.cpp
)
list(APPEND TARVELL_UI_SOURCES
  ${_dir}/small_form.cpp
  ${_dir}/about_box.cpp
  ${_dir}/self_test.cpp
  ${_dir}/update_window.cpp
)
