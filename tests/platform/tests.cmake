tarvell_add_test(NAME tst_control_rules SOURCES ${_dir}/tst_control_rules.cpp)
tarvell_add_test(NAME tst_application_shortcut SOURCES ${_dir}/tst_application_shortcut.cpp)
tarvell_add_test(NAME tst_services SOURCES ${_dir}/tst_services.cpp)
tarvell_add_test(NAME tst_http_socket SOURCES ${_dir}/tst_http_socket.cpp)
