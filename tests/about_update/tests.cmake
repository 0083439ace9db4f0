tarvell_add_test(NAME tst_update_feed CORE SOURCES ${_dir}/tst_update_feed.cpp)

# The checks of the build settings, run on the settings file alone.
function(tarvell_settings_case name expect)
  add_test(NAME build_settings_${name}
           COMMAND ${CMAKE_COMMAND} ${ARGN} -P ${PROJECT_SOURCE_DIR}/cmake/build_settings.cmake)
  if(expect STREQUAL "rejected")
    set_tests_properties(build_settings_${name} PROPERTIES PASS_REGULAR_EXPRESSION "must[ \n]+be[ \n]+the")
  endif()
endfunction()
tarvell_settings_case(defaults accepted)
tarvell_settings_case(loopback_hosts_over_http accepted
  -DTARVELL_UPDATE_HOST=http://127.0.0.1:8080 "-DTARVELL_DOWNLOAD_URL=https://dl.example/get?v=4&os=linux#top")
tarvell_settings_case(ipv6_loopback accepted -DTARVELL_UPDATE_HOST=http://[::1]:8080/)
tarvell_settings_case(localhost accepted -DTARVELL_UPDATE_HOST=http://localhost)
tarvell_settings_case(update_host_http rejected -DTARVELL_UPDATE_HOST=http://updates.example)
tarvell_settings_case(update_host_lookalike rejected -DTARVELL_UPDATE_HOST=http://127.0.0.1.evil.example)
tarvell_settings_case(update_host_with_path rejected -DTARVELL_UPDATE_HOST=https://updates.example/feed)
tarvell_settings_case(web_site_http rejected -DTARVELL_WEB_SITE=http://www.example)
tarvell_settings_case(download_http rejected -DTARVELL_DOWNLOAD_URL=http://dl.example/)
tarvell_settings_case(download_quote rejected "-DTARVELL_DOWNLOAD_URL=https://dl.example/a\"b")
tarvell_settings_case(mail_with_scheme rejected -DTARVELL_AUTHOR_EMAIL=mailto:author@tarvell.example)
tarvell_add_test(NAME tst_http_socket SOURCES ${_dir}/tst_http_socket.cpp ${_dir}/feed_server.cpp ${_dir}/feed_server.h)
tarvell_add_test(NAME tst_about_box SOURCES ${_dir}/tst_about_box.cpp)
