list(APPEND TARVELL_UI_SOURCES
  ${_dir}/window1.cpp
)
