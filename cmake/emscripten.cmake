# The browser build (configured through emcmake): the same libraries compiled by emcc,
# without SDL2, libpng or libsndfile, which the browser does not have. CLI11 and
# nlohmann-json are header-only: their headers alone are copied out of the system's
# include folder, so that no other system header reaches emcc.
set(WENDLE_WINDOW OFF)
set(WENDLE_TESTS OFF)
set(WENDLE_BENCH OFF)

set(wendle_system_headers ${PROJECT_BINARY_DIR}/header-only)
foreach(folder CLI nlohmann)
  if(NOT EXISTS /usr/include/${folder})
    message(FATAL_ERROR "/usr/include/${folder} is missing: install libcli11-dev and nlohmann-json3-dev")
  endif()
  file(COPY /usr/include/${folder} DESTINATION ${wendle_system_headers})
endforeach()
add_library(CLI11::CLI11 INTERFACE IMPORTED)
target_include_directories(CLI11::CLI11 SYSTEM INTERFACE ${wendle_system_headers})
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json SYSTEM INTERFACE ${wendle_system_headers})
# Single-threaded: the sequencer's locks cost nothing and nothing starts a thread.
add_library(Threads::Threads INTERFACE IMPORTED)

# emcc takes -Os anywhere on a compile line as "inline no function not marked inline"
# (even std::max stays a call), and a later -O2 does not lift it. So the build type's -Os
# is left out and given to each library instead, but for those that mark themselves
# WENDLE_FAST_CODE (the layers a replay spends its time in), which take -O2 alone.
string(REPLACE "-Os" "" CMAKE_CXX_FLAGS_MINSIZEREL "${CMAKE_CXX_FLAGS_MINSIZEREL}")
string(REPLACE "-Os" "" CMAKE_C_FLAGS_MINSIZEREL "${CMAKE_C_FLAGS_MINSIZEREL}")
add_compile_options("$<$<CONFIG:MinSizeRel>:$<IF:$<BOOL:$<TARGET_PROPERTY:WENDLE_FAST_CODE>>,-O2,-Os>>")

# ProgramEnd and FatalError travel as C++ exceptions. The page suspends the game's stack
# (ASYNCIFY), which works with emcc's JavaScript-based exceptions only; the headless
# program for Node never suspends and takes WebAssembly's own, several times faster.
option(WENDLE_WASM_EXCEPTIONS "Build the headless program for Node with WebAssembly exceptions (no page)" OFF)
if(WENDLE_WASM_EXCEPTIONS)
  add_compile_options(-fwasm-exceptions)
  add_link_options(-fwasm-exceptions)
else()
  add_compile_options(-fexceptions)
  add_link_options(-fexceptions)
  # The page is downloaded: optimised as one program, it is about a tenth smaller, and it
  # asks no object its type (the exceptions' own type records stay), so it carries none.
  add_compile_options(-flto $<$<COMPILE_LANGUAGE:CXX>:-fno-rtti>)
  add_link_options(-flto)
endif()

# The page's glue inside both page programs, as pre-js files in this order: what either
# thread uses, then the glue of the page's own thread and the glue of a worker (each of
# which stands aside where it is not).
set(WENDLE_PAGE_GLUE ${PROJECT_SOURCE_DIR}/web/wendle_view.js ${PROJECT_SOURCE_DIR}/web/wendle_page.js
    ${PROJECT_SOURCE_DIR}/web/wendle_worker_glue.js)
set(WENDLE_PAGE_GLUE_OPTIONS)
foreach(glue ${WENDLE_PAGE_GLUE})
  list(APPEND WENDLE_PAGE_GLUE_OPTIONS "SHELL:--pre-js ${glue}")  # SHELL: keeps each --pre-js, which CMake would fold
endforeach()
