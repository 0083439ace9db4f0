# The icon's pixels, rendered from its drawing at build time (packaging/render_icon.cpp).
add_executable(render_icon ${CMAKE_SOURCE_DIR}/packaging/render_icon.cpp ${TARVELL_SANITIZER_DEFAULTS})
target_include_directories(render_icon PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(render_icon PRIVATE Qt6::Gui)
add_custom_command(
  OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/generated/icon_pixels.cpp
  COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0
          $<TARGET_FILE:render_icon> ${CMAKE_SOURCE_DIR}/packaging/tarvell.svg
          ${CMAKE_CURRENT_BINARY_DIR}/generated/icon_pixels.cpp
  DEPENDS render_icon ${CMAKE_SOURCE_DIR}/packaging/tarvell.svg
  COMMENT "Rendering the program's icon"
  VERBATIM)

list(APPEND TARVELL_UI_SOURCES
  ${CMAKE_CURRENT_BINARY_DIR}/generated/icon_pixels.cpp
  ${_dir}/app.cpp
)
