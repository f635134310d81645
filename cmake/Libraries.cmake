find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
foreach(package box2d CLI11 fmt glm nlohmann_json pugixml yaml-cpp)
  find_package(${package} REQUIRED)
endforeach()

pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(GRAPHICS REQUIRED IMPORTED_TARGET pangocairo pangoft2 fontconfig librsvg-2.0)
# Unicode case folding for typed words; Pango brings it.
pkg_check_modules(GLIB REQUIRED IMPORTED_TARGET glib-2.0)
pkg_check_modules(SOUND REQUIRED IMPORTED_TARGET openal sndfile)
# The next three give only their headers: see engine/base/LazyLibrary.h.
pkg_check_modules(CURL REQUIRED IMPORTED_TARGET libcurl)
pkg_check_modules(CRYPTO REQUIRED IMPORTED_TARGET libcrypto)
pkg_check_modules(ZIP REQUIRED IMPORTED_TARGET libzip)
# Its file's version differs between distributions, unlike those of the other two.
list(GET ZIP_LINK_LIBRARIES 0 zip_file)
file(REAL_PATH ${zip_file} zip_file)
string(REGEX MATCH "libzip\\.so\\.[0-9]+" ZIP_SONAME ${zip_file})
target_compile_definitions(PkgConfig::ZIP INTERFACE ZIP_SONAME="${ZIP_SONAME}")
pkg_check_modules(SQLITE REQUIRED IMPORTED_TARGET sqlite3)
pkg_check_modules(IMGUI REQUIRED IMPORTED_TARGET imgui stb)
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
