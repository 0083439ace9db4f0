list(APPEND TARVELL_UI_SOURCES
  ${_dir}/window1_life_cycle.cpp
  ${_dir}/window1_handlers.cpp
)
