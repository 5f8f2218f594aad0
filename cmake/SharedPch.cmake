# Targets declared with a plain add_library() or add_executable() (benchmarks, tools, plug-ins, test
# support libraries, the programs) reuse the libraries' precompiled header as well: without it each
# of their units parses the Qt headers from their text, about a third of its compile time.
# A target compiled with options of its own that the precompiled header was not built with (another
# optimisation level, a sanitizer, a linked library's feature macros) keeps parsing them: GCC would
# refuse the header there. So does a plug-in that hides its symbols: the declarations in the header
# were read with default visibility.

# taxora_shares_pch_flags(<target> <out>): the target is compiled with the libraries' options.
function(taxora_shares_pch_flags target out)
  set(${out} OFF PARENT_SCOPE)
  get_target_property(options ${target} COMPILE_OPTIONS)
  if(options AND options MATCHES "-O[0-9sgz]|-fsanitize")
    return()
  endif()
  get_target_property(visibility ${target} CXX_VISIBILITY_PRESET)
  get_target_property(inlines_hidden ${target} VISIBILITY_INLINES_HIDDEN)
  if(visibility OR inlines_hidden)
    return()
  endif()
  # A library whose flags define a feature macro of the C library (GMime: _LARGEFILE64_SOURCE) changes
  # what the system headers in the precompiled one declare: GCC would refuse it there too. (An
  # imported target is seen here when its folder imports it GLOBAL.)
  get_target_property(links ${target} LINK_LIBRARIES)
  foreach(lib ${links})
    if(TARGET ${lib})
      get_target_property(lib_options ${lib} INTERFACE_COMPILE_OPTIONS)
      if(lib_options AND lib_options MATCHES "(^|;)-D_")
        return()
      endif()
    endif()
  endforeach()
  get_target_property(sources ${target} SOURCES)
  if(NOT sources MATCHES "\\.(cpp|cxx|cc)(;|$)")
    return()
  endif()
  taxora_sees_library(${target} Core sees_qt)
  set(${out} ${sees_qt} PARENT_SCOPE)
endfunction()

# Called once every folder is added, before the widget headers are chosen (cmake/WidgetPch.cmake).
function(taxora_share_pch)
  taxora_added_targets(targets)
  foreach(target ${targets})
    get_target_property(type ${target} TYPE)
    if(NOT type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|MODULE_LIBRARY|SHARED_LIBRARY|OBJECT_LIBRARY)$")
      continue()
    endif()
    if(target MATCHES "^taxora_.*pch$")
      continue()
    endif()
    get_target_property(own ${target} PRECOMPILE_HEADERS)
    get_target_property(reuse ${target} PRECOMPILE_HEADERS_REUSE_FROM)
    get_target_property(disabled ${target} DISABLE_PRECOMPILE_HEADERS)
    if(own OR reuse OR disabled)
      continue()
    endif()
    taxora_shares_pch_flags(${target} shares)
    if(shares)
      set_target_properties(${target} PROPERTIES PRECOMPILE_HEADERS_REUSE_FROM taxora_pch)
      add_dependencies(${target} taxora_pch)
    endif()
  endforeach()
endfunction()
