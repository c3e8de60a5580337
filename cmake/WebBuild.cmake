# The browser build: the game and the headless battle runner compiled to WebAssembly by Debian's
# emscripten, against the libraries that scripts/web-deps built from Debian's source packages into
# WONDERWAR_WEB_PREFIX. scripts/web-build configures it; `make web` is the way in.
set(WONDERWAR_WEB_PREFIX "" CACHE PATH "Folder of the browser build's libraries (made by scripts/web-deps)")
if(NOT EXISTS "${WONDERWAR_WEB_PREFIX}/lib/libSDL2.a")
  message(FATAL_ERROR "WONDERWAR_WEB_PREFIX (${WONDERWAR_WEB_PREFIX}) holds no libraries: run scripts/web-deps")
endif()
set(WONDERWAR_WEB_HEADERS "" CACHE PATH "Folder of the header-only libraries' headers (copied by scripts/web-build)")
set(web_prefix "${WONDERWAR_WEB_PREFIX}")
set(web_dir "${PROJECT_SOURCE_DIR}/web")

# Before the C++ library's own headers: the few C++20 pieces its version lacks.
include_directories(BEFORE SYSTEM "${web_dir}/compat")
# The game catches exceptions, which emscripten otherwise compiles away.
add_compile_options(-fexceptions)
# The page's hooks (web/library.js) do nothing where the page has not set them, as under node.
add_link_options(-fexceptions -sALLOW_MEMORY_GROWTH=1 "--js-library=${web_dir}/library.js")

function(wonderwar_web_archive target file)
  add_library(${target} STATIC IMPORTED GLOBAL)
  set_target_properties(${target} PROPERTIES IMPORTED_LOCATION "${web_prefix}/lib/${file}"
                        INTERFACE_INCLUDE_DIRECTORIES "${web_prefix}/include;${web_prefix}/include/SDL2")
  target_link_libraries(${target} INTERFACE ${ARGN})
endfunction()

# Each archive is linked by its full path: emscripten's -lNAME would reach for a port it downloads.
wonderwar_web_archive(SDL2::SDL2 libSDL2.a)
wonderwar_web_archive(web_freetype libfreetype.a)
wonderwar_web_archive(SDL2_image::SDL2_image libSDL2_image.a SDL2::SDL2)
wonderwar_web_archive(SDL2_ttf::SDL2_ttf libSDL2_ttf.a SDL2::SDL2 web_freetype)
wonderwar_web_archive(SDL2_mixer::SDL2_mixer libSDL2_mixer.a SDL2::SDL2)
wonderwar_web_archive(box2d::box2d libbox2d.a)
wonderwar_web_archive(SQLite::SQLite3 libsqlite3.a)

# The header-only libraries, in their header-only forms.
foreach(target fmt::fmt spdlog::spdlog CLI11::CLI11)
  add_library(${target} INTERFACE IMPORTED GLOBAL)
  set_target_properties(${target} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${WONDERWAR_WEB_HEADERS}")
endforeach()
set_target_properties(fmt::fmt PROPERTIES INTERFACE_COMPILE_DEFINITIONS FMT_HEADER_ONLY)
target_link_libraries(spdlog::spdlog INTERFACE fmt::fmt)
set(RAPIDJSON_INCLUDE_DIRS "${WONDERWAR_WEB_HEADERS}")

add_subdirectory(src)
set_target_properties(wonderwar-balance PROPERTIES EXCLUDE_FROM_ALL ON)

# The page's game: the data package is loaded beside it, the saved progress lives in the
# browser's storage, and the browser calls each frame.
target_link_options(wonderwar PRIVATE
  -sENVIRONMENT=web -sEXIT_RUNTIME=0 -sFORCE_FILESYSTEM=1 -lidbfs.js
  "--pre-js=${web_dir}/pre.js")
set_property(TARGET wonderwar APPEND PROPERTY LINK_DEPENDS "${web_dir}/pre.js")
set_property(TARGET wonderwar wonderwar-sim APPEND PROPERTY LINK_DEPENDS "${web_dir}/library.js")

# The headless battle runner under node, reading the data straight from the disk as the native one does.
target_link_options(wonderwar-sim PRIVATE -sENVIRONMENT=node -sNODERAWFS=1 -sEXIT_RUNTIME=1)
