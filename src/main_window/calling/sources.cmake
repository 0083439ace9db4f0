list(APPEND TARVELL_UI_SOURCES
  ${_dir}/window1_board.cpp
  ${_dir}/window1_bonanza.cpp
  ${_dir}/window1_click_mode.cpp
  ${_dir}/window1_draw.cpp
  ${_dir}/window1_even_odd.cpp
  ${_dir}/window1_skip.cpp
  ${_dir}/window1_speedy.cpp
  ${_dir}/window1_wild_number.cpp
  ${_dir}/window1_zippy.cpp
)
