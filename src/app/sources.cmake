list(APPEND TARVELL_CORE_SOURCES
  ${_dir}/module1.cpp
  ${_dir}/preferences_file.cpp
)
qt_add_resources(_app_resources ${_dir}/tarvell_icon.qrc)
list(APPEND TARVELL_UI_SOURCES
  ${_app_resources}
  ${_dir}/app.cpp
  ${_dir}/menu_builder.cpp
  ${_dir}/menubar1.cpp
  ${_dir}/menubar2.cpp
)
