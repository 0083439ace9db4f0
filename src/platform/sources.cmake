list(APPEND TARVELL_CORE_SOURCES
  ${_dir}/shuffle.cpp
  ${_dir}/preferences_folder.cpp
  ${_dir}/text_file.cpp
  ${_dir}/clock.cpp
)
list(APPEND TARVELL_UI_SOURCES
  ${_dir}/control_style.cpp
  ${_dir}/label.cpp
  ${_dir}/rectangle.cpp
  ${_dir}/canvas.cpp
  ${_dir}/push_button.cpp
  ${_dir}/check_box.cpp
  ${_dir}/radio_button.cpp
  ${_dir}/group_box.cpp
  ${_dir}/combo_box.cpp
  ${_dir}/list_box.cpp
  ${_dir}/slider.cpp
  ${_dir}/timer.cpp
  ${_dir}/window.cpp
  ${_dir}/menu_item.cpp
  ${_dir}/menu_bar.cpp
  ${_dir}/menu_handlers.cpp
  ${_dir}/message_boxes.cpp
  ${_dir}/speech.cpp
  ${_dir}/hot_keys.cpp
  ${_dir}/startup_probe.cpp
)
