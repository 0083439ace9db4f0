list(APPEND TARVELL_UI_SOURCES
  ${_dir}/window1_form.cpp
)
