# The layers of src/ and what each may include, enforced by the compiler: a layer's
# library is compiled against an include folder of its own (layer_view/ in its build
# folder) that holds only the headers of the layers it may include, each a link to the
# file in src/, so `#include "levels/level_setup.h"` reads as it always has. A header of a
# layer it may not include is there as a stub that stops the build with its reason.
# Whatever is not a layer's library (a program, a test, a fuzzer, a benchmark, a tool)
# sees all of src/.

# A row: a folder of src/ (one library's sources), OVER the layers directly below it that
# it may include; it may also include whatever those may. UNDER names layers of other rows
# that stand directly above it, so that a layer slid in under them is one row too.
function(wendle_layer layer)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "OVER;UNDER")
  set_property(GLOBAL APPEND PROPERTY WENDLE_LAYERS ${layer})
  set_property(GLOBAL PROPERTY WENDLE_LAYER_OVER_${layer} ${arg_OVER})
  set_property(GLOBAL PROPERTY WENDLE_LAYER_UNDER_${layer} ${arg_UNDER})
endfunction()

wendle_layer(platform)
wendle_layer(demo          OVER platform UNDER share host editor)
wendle_layer(levels        OVER platform)
wendle_layer(share         OVER levels)
wendle_layer(play          OVER levels)
wendle_layer(game          OVER play)
wendle_layer(editor        OVER game)
wendle_layer(host          OVER platform)
wendle_layer(host/headless OVER host)
wendle_layer(host/sdl      OVER host)
wendle_layer(host/web      OVER host)
wendle_layer(app           OVER game share host/headless editor)
wendle_layer(app/editing   OVER app)

# The layers directly below `layer`: its row's OVER, and every row that is UNDER it.
function(wendle_layer_below layer out)
  get_property(layers GLOBAL PROPERTY WENDLE_LAYERS)
  get_property(below GLOBAL PROPERTY WENDLE_LAYER_OVER_${layer})
  foreach(other ${layers})
    get_property(above GLOBAL PROPERTY WENDLE_LAYER_UNDER_${other})
    if(layer IN_LIST above)
      list(APPEND below ${other})
    endif()
  endforeach()
  set(${out} ${below} PARENT_SCOPE)
endfunction()

# Every layer a row names has a row of its own.
function(wendle_layer_table_check)
  get_property(layers GLOBAL PROPERTY WENDLE_LAYERS)
  foreach(layer ${layers})
    get_property(over GLOBAL PROPERTY WENDLE_LAYER_OVER_${layer})
    get_property(under GLOBAL PROPERTY WENDLE_LAYER_UNDER_${layer})
    foreach(other ${over} ${under})
      if(NOT other IN_LIST layers)
        message(FATAL_ERROR "The layer table's row of ${layer} names ${other}, which has no row of its own")
      endif()
    endforeach()
  endforeach()
endfunction()

# The layers `layer` may include: itself and everything below it in the table.
function(wendle_layer_reach layer out)
  set(reach ${layer})
  set(todo ${layer})
  while(todo)
    list(POP_FRONT todo current)
    wendle_layer_below(${current} below)
    foreach(next ${below})
      if(NOT next IN_LIST reach)
        list(APPEND reach ${next})
        list(APPEND todo ${next})
      endif()
    endforeach()
  endwhile()
  set(${out} ${reach} PARENT_SCOPE)
endfunction()

# The headers of one layer, its own folder's (a layer below it in src/ is a row of its own).
function(wendle_layer_headers layer out)
  get_property(headers GLOBAL PROPERTY WENDLE_LAYER_HEADERS_${layer})
  if(NOT headers)
    file(GLOB headers CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${layer}/*.h)
    set_property(GLOBAL PROPERTY WENDLE_LAYER_HEADERS_${layer} ${headers})
  endif()
  set(${out} ${headers} PARENT_SCOPE)
endfunction()

# Compiles `target`, the library of the folder being configured, against its layer's view.
function(wendle_layer_view target)
  wendle_layer_table_check()
  file(RELATIVE_PATH layer ${PROJECT_SOURCE_DIR}/src ${CMAKE_CURRENT_SOURCE_DIR})
  get_property(layers GLOBAL PROPERTY WENDLE_LAYERS)
  if(NOT layer IN_LIST layers)
    message(FATAL_ERROR "src/${layer} (${target}) has no row in the layer table of cmake/layers.cmake")
  endif()
  wendle_layer_reach(${layer} reach)
  list(JOIN reach ", " readable)
  set(view ${CMAKE_CURRENT_BINARY_DIR}/layer_view)
  file(REMOVE_RECURSE ${view})
  foreach(other ${layers})
    wendle_layer_headers(${other} headers)
    file(MAKE_DIRECTORY ${view}/${other})
    foreach(header ${headers})
      get_filename_component(name ${header} NAME)
      if(other IN_LIST reach)
        file(CREATE_LINK ${header} ${view}/${other}/${name} SYMBOLIC)
      else()
        file(WRITE ${view}/${other}/${name}
             "#error \"src/${layer} may not include ${other}/${name}: it may include ${readable} (cmake/layers.cmake)\"\n")
      endif()
    endforeach()
  endforeach()
  set_target_properties(${target} PROPERTIES WENDLE_LAYER ${layer})
  target_include_directories(${target} PRIVATE ${view}
    INTERFACE $<$<NOT:$<BOOL:$<TARGET_PROPERTY:WENDLE_LAYER>>>:${PROJECT_SOURCE_DIR}/src>)
endfunction()
