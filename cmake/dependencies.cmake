# tools/setup installs all of these.

find_package(Threads REQUIRED)
find_package(PkgConfig REQUIRED)
pkg_check_modules(CORE REQUIRED IMPORTED_TARGET fmt libutf8proc)
pkg_check_modules(ENGINE REQUIRED IMPORTED_TARGET
    sdl2 SDL2_mixer glesv2 freetype2 harfbuzz libzip libwebp libwebpdemux libcrypto libcurl)

# The art and the font, in a folder named after the lock file that pins them.
set(lock_file ${PROJECT_SOURCE_DIR}/assets/package-lock.json)
file(SHA1 ${lock_file} lock_hash)
set(PLIMSOR_NODE_MODULES ${PLIMSOR_CACHE}/art/${lock_hash}/node_modules)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${lock_file})
if(NOT EXISTS ${PLIMSOR_NODE_MODULES})
    message(FATAL_ERROR "The art packages are missing. Run tools/setup.")
endif()
