list(APPEND TARVELL_UI_SOURCES
  ${_dir}/didevizuvav.cpp
)
