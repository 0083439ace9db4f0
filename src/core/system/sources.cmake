list(APPEND TARVELL_CORE_SOURCES
  ${_dir}/clock.cpp
  ${_dir}/preferences_folder.cpp
  ${_dir}/shuffle.cpp
  ${_dir}/text_cut.cpp
  ${_dir}/text_file.cpp
)
