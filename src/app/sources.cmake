list(APPEND TARVELL_CORE_SOURCES
  ${_dir}/module1.cpp
  ${_dir}/preferences_file.cpp
)
list(APPEND TARVELL_UI_SOURCES
  ${_dir}/app.cpp
  ${_dir}/menu_builder.cpp
  ${_dir}/menubar1.cpp
  ${_dir}/menubar2.cpp
)
