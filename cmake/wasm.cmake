# The browser build, compiled to WebAssembly with Emscripten (preset "wasm"):
#   torvane.js and torvane.wasm   the plug-in, the stand-in script host and
#                                 the simulated game in one module, for the
#                                 page that scripts/try puts together
# The plug-in is linked in, not loaded: a WebAssembly instance cannot map a
# module in and out (sim/scripthost/wasm/platform.cpp).

# Header-only libraries are the same for every target; take the build
# machine's copies without putting its whole include folder on the path.
set(TORVANE_HEADER_ONLY_DIR ${CMAKE_CURRENT_BINARY_DIR}/header-only)
file(MAKE_DIRECTORY ${TORVANE_HEADER_ONLY_DIR})
foreach(header nlohmann/json.hpp stb/stb_truetype.h)
  get_filename_component(folder ${header} DIRECTORY)
  find_path(TORVANE_${folder}_ROOT ${header} PATHS /usr/include /usr/local/include NO_CMAKE_FIND_ROOT_PATH)
  if(NOT TORVANE_${folder}_ROOT)
    message(FATAL_ERROR "${header} not found (Debian: nlohmann-json3-dev, libstb-dev)")
  endif()
  file(CREATE_LINK ${TORVANE_${folder}_ROOT}/${folder} ${TORVANE_HEADER_ONLY_DIR}/${folder} SYMBOLIC)
endforeach()

# The script's stops and the stand-in's errors are C++ exceptions, thrown
# across the script's fiber as on the other platforms.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)

# The plug-in as the Windows build has it: our own INI reader (inih has no
# WebAssembly build in Debian), POSIX files (Emscripten's file system).
add_library(torvane_plugin STATIC ${TORVANE_FRAMEWORK_SOURCES} ${TORVANE_TUNING_SOURCES} ${TORVANE_INI_OWN}
                                  ${TORVANE_POSIX_FILE_STORE})
target_include_directories(torvane_plugin PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})

# The stand-in: host and game, what a session drives, the pictures' face
# metrics (the page sets text as pictures do), the web page's messages.
file(GLOB WASM_SIM_SOURCES CONFIGURE_DEPENDS
     sim/scripthost/*.cpp sim/scripthost/wasm/*.cpp sim/game/*.cpp sim/drive/*.cpp sim/picture/*.cpp
     sim/tool/browser/*.cpp)
list(APPEND WASM_SIM_SOURCES sim/tool/live.cpp sim/tool/web/feed.cpp sim/tool/web/input.cpp)

add_executable(torvane ${WASM_SIM_SOURCES})
target_include_directories(torvane PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
target_include_directories(torvane SYSTEM PRIVATE ${TORVANE_HEADER_ONLY_DIR})
target_link_libraries(torvane PRIVATE torvane_plugin)
set_target_properties(torvane PROPERTIES SUFFIX ".js" RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})
set(TORVANE_WASM_EXPORTS _torvane_answer _torvane_fonts _torvane_start _torvane_message _torvane_frames _torvane_vehicle
                          _torvane_extras _torvane_switch)
list(JOIN TORVANE_WASM_EXPORTS "," TORVANE_WASM_EXPORT_LIST)
target_link_options(torvane PRIVATE
  # The fibers: a switch unwinds one WebAssembly stack and rewinds another.
  # Every function that may be on a stack when it switches is rewritten to
  # unwind and rewind, which doubles the module. Left as they are: the JSON
  # library and the game's natives, which the page's calls and the plug-in's
  # native calls run to the end and which never wait for a frame, so they
  # are never on a stack that switches (a quarter of the module).
  -sASYNCIFY "-sASYNCIFY_REMOVE=[\"*nlohmann*\",\"sim::*Natives()*\"]"
  # Fastest: a frame with the menu open costs a third of what it costs at
  # -Oz, for a tenth more bytes, and the site stays within its 2 MB.
  -O3
  # A factory the page calls for each instance (one per plug-in load).
  -sMODULARIZE=1 -sEXPORT_NAME=createTorvane -sENVIRONMENT=web,node
  -sEXPORTED_FUNCTIONS=${TORVANE_WASM_EXPORT_LIST}
  -sEXPORTED_RUNTIME_METHODS=ccall,UTF8ToString,FS
  -sFORCE_FILESYSTEM=1 -sALLOW_MEMORY_GROWTH=1)
