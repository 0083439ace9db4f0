qt_add_resources(_app_resources ${_dir}/tarvell_icon.qrc)
list(APPEND TARVELL_UI_SOURCES
  ${_app_resources}
  ${_dir}/app.cpp
)
