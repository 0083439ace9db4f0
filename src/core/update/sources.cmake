list(APPEND TARVELL_CORE_SOURCES
  ${_dir}/update_feed.cpp
  ${_dir}/update_host.cpp
  ${_dir}/version_facts.cpp
)
