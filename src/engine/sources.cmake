list(APPEND TARVELL_UI_SOURCES
  ${_dir}/window1_engine.cpp
)
