# The plug-in's sources, listed once for every build: Linux and its
# sanitizer builds, Windows, WebAssembly, and the tests, the fuzz target and
# the benchmarks that build a part of it. Each build adds the two sources it
# chooses for its platform:
#   an INI reader    TORVANE_INI_INIH (over inih) or TORVANE_INI_OWN (ours,
#                    where inih cannot be had), answering the same
#   a file store     TORVANE_POSIX_FILE_STORE or TORVANE_WINDOWS_FILE_STORE

function(torvane_sources variable)
  list(TRANSFORM ARGN PREPEND ${PROJECT_SOURCE_DIR}/)
  set(${variable} ${ARGN} PARENT_SCOPE)
endfunction()

# The written files' formats, which the INI tests, the fuzz target and the
# setups benchmark build on their own: the INI core and the saved setups.
torvane_sources(TORVANE_INI_CORE host/ini_lines.cpp)
torvane_sources(TORVANE_SETUPS_FORMAT tuning/setups_file.cpp)

torvane_sources(TORVANE_INI_INIH host/ini_file_inih.cpp)
torvane_sources(TORVANE_INI_OWN host/ini_file_own.cpp)
torvane_sources(TORVANE_POSIX_FILE_STORE host/posix/file_store.cpp)
torvane_sources(TORVANE_WINDOWS_FILE_STORE host/windows/file_store.cpp)

# The host seam and the menus' mechanics, which the tests' own plug-in
# builds on too.
torvane_sources(TORVANE_FRAMEWORK_SOURCES
  host/config.cpp host/edit_file.cpp host/entry.cpp host/game_controls.cpp host/keys.cpp host/log.cpp
  host/menu_controls.cpp host/pad.cpp host/pad_buttons.cpp host/random.cpp host/script.cpp
  menu/caption.cpp menu/choice_menu.cpp menu/draw.cpp menu/frame.cpp menu/list_menu.cpp menu/menu_loop.cpp
  menu/script_loop.cpp menu/status.cpp menu/value_menu.cpp)
list(APPEND TORVANE_FRAMEWORK_SOURCES ${TORVANE_INI_CORE})

# The vehicle menus.
torvane_sources(TORVANE_TUNING_SOURCES
  tuning/custom_color_menu.cpp tuning/extra_color_menu.cpp tuning/headlights_menu.cpp tuning/key_names.cpp
  tuning/keys_menu.cpp tuning/lights_menu.cpp tuning/livery_menu.cpp tuning/main_menu.cpp tuning/max_out.cpp
  tuning/mod_slot_menu.cpp tuning/mod_types.cpp tuning/more_parts_menu.cpp tuning/paint_menu.cpp
  tuning/palette_color_menu.cpp tuning/plate_menu.cpp tuning/plate_style_menu.cpp tuning/plate_text_menu.cpp
  tuning/saved_setups_menu.cpp tuning/settings_menu.cpp tuning/setup_vehicle.cpp tuning/smoke_color_menu.cpp
  tuning/turbo_menu.cpp tuning/underglow_color_menu.cpp tuning/underglow_menu.cpp tuning/vehicle_extras_menu.cpp
  tuning/wheel_accessories_menu.cpp tuning/wheel_type_menu.cpp tuning/wheels_menu.cpp tuning/window_tint_menu.cpp
  tuning/xenon_color_menu.cpp)
list(APPEND TORVANE_TUNING_SOURCES ${TORVANE_SETUPS_FORMAT})
