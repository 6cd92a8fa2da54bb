# The Windows build, cross-compiled with MinGW-w64 (preset "windows"):
#   Torvane.asi      the plug-in a player installs, from host/, menu/, tuning/
# and, from sim/CMakeLists.txt as on Linux,
#   ScriptHookV.dll  the stand-in script host and simulated game, from sim/scripthost and sim/game
#   torvane-sim.exe  the same command line as on Linux
# Everything is linked with the GCC runtime inside (libgcc, libstdc++,
# winpthread), so the files need nothing but Windows' own DLLs.

add_link_options(-static -static-libgcc -static-libstdc++)

if(NOT CMAKE_DLLTOOL)
  find_program(CMAKE_DLLTOOL NAMES ${TORVANE_MINGW_TRIPLE}-dlltool x86_64-w64-mingw32-dlltool dlltool REQUIRED)
endif()

# Header-only libraries are the same for every target; take the build
# machine's copies without putting its whole include folder on the path.
set(TORVANE_HEADER_ONLY_DIR ${CMAKE_CURRENT_BINARY_DIR}/header-only)
file(MAKE_DIRECTORY ${TORVANE_HEADER_ONLY_DIR})
foreach(header nlohmann/json.hpp stb/stb_truetype.h)
  get_filename_component(folder ${header} DIRECTORY)
  find_path(TORVANE_${folder}_ROOT ${header} PATHS /usr/include /usr/local/include NO_CMAKE_FIND_ROOT_PATH)
  if(TORVANE_${folder}_ROOT)
    file(CREATE_LINK ${TORVANE_${folder}_ROOT}/${folder} ${TORVANE_HEADER_ONLY_DIR}/${folder} SYMBOLIC)
  endif()
endforeach()

# --- The plug-in -------------------------------------------------------------

# The host functions are imported by the real host's decorated names; the
# import library is made from a module-definition file, not from any header
# or library of the host.
set(TORVANE_HOST_IMPORTS ${CMAKE_CURRENT_BINARY_DIR}/libScriptHookV_imports.a)
add_custom_command(
  OUTPUT ${TORVANE_HOST_IMPORTS}
  COMMAND ${CMAKE_DLLTOOL} --machine i386:x86-64 --input-def ${CMAKE_CURRENT_SOURCE_DIR}/host/ScriptHookV.def
          --output-lib ${TORVANE_HOST_IMPORTS}
  DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/host/ScriptHookV.def
  COMMENT "Import library for ScriptHookV.dll"
  VERBATIM)
add_custom_target(ScriptHookVImports DEPENDS ${TORVANE_HOST_IMPORTS})

set(TORVANE_PLUGIN_SOURCES ${TORVANE_FRAMEWORK_SOURCES} ${TORVANE_TUNING_SOURCES} ${TORVANE_WINDOWS_FILE_STORE})

# inih where the target has it (a developer on Windows with it installed),
# else our own reader, which answers the same.
find_path(TORVANE_INIREADER_INCLUDE INIReader.h)
find_library(TORVANE_INIREADER_LIBRARY INIReader)
find_library(TORVANE_INIH_LIBRARY inih)
if(TORVANE_INIREADER_INCLUDE AND TORVANE_INIREADER_LIBRARY AND TORVANE_INIH_LIBRARY)
  message(STATUS "Torvane.asi reads its INI with inih")
  set(TORVANE_INI_SOURCE ${TORVANE_INI_INIH})
  set(TORVANE_INI_LIBRARIES ${TORVANE_INIREADER_LIBRARY} ${TORVANE_INIH_LIBRARY})
else()
  message(STATUS "Torvane.asi reads its INI with its own reader (no inih for the target)")
  set(TORVANE_INI_SOURCE ${TORVANE_INI_OWN})
  set(TORVANE_INI_LIBRARIES)
endif()
# torvane-sim reads the bindings with the same reader (sim/CMakeLists.txt).
list(APPEND TORVANE_PLUGIN_SOURCES ${TORVANE_INI_SOURCE})

# The version resource: product name, description and version, shown by the
# file's properties and by mod managers.
enable_language(RC)
set(TORVANE_VERSION_MAJOR ${PROJECT_VERSION_MAJOR})
set(TORVANE_VERSION_MINOR ${PROJECT_VERSION_MINOR})
set(TORVANE_VERSION_PATCH ${PROJECT_VERSION_PATCH})
if(NOT TORVANE_VERSION_MINOR)
  set(TORVANE_VERSION_MINOR 0)
endif()
if(NOT TORVANE_VERSION_PATCH)
  set(TORVANE_VERSION_PATCH 0)
endif()
configure_file(packaging/Torvane.rc.in ${CMAKE_CURRENT_BINARY_DIR}/Torvane.rc @ONLY)

add_library(Torvane SHARED ${TORVANE_PLUGIN_SOURCES} ${CMAKE_CURRENT_BINARY_DIR}/Torvane.rc)
set_target_properties(Torvane PROPERTIES PREFIX "" OUTPUT_NAME "Torvane" SUFFIX ".asi")
target_include_directories(Torvane PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
if(TORVANE_INIREADER_INCLUDE AND TORVANE_INI_LIBRARIES)
  target_include_directories(Torvane PRIVATE ${TORVANE_INIREADER_INCLUDE})
endif()
target_link_libraries(Torvane PRIVATE ${TORVANE_HOST_IMPORTS} ${TORVANE_INI_LIBRARIES})
# The GCC runtime linked in is the module's own: its entry frees what that
# copy would leave behind at unload.
target_compile_definitions(Torvane PRIVATE TORVANE_OWN_CXX_RUNTIME=1)
# What a player downloads is held to a budget (scripts/release): -O2
# whatever the build type asks, since -O3's inlined string building made the
# module 22 KB larger for no frame a player could tell apart; the Linux
# build, which the benchmarks measure, keeps its flags.
target_compile_options(Torvane PRIVATE -O2)
add_dependencies(Torvane ScriptHookVImports)
