list(APPEND TARVELL_CORE_SOURCES
  ${_dir}/rescale_math.cpp
)
