list(APPEND TARVELL_UI_SOURCES
  ${_dir}/menu_builder.cpp
  ${_dir}/menubar1.cpp
  ${_dir}/menubar2.cpp
)
