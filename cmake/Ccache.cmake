# Every compile goes through ccache when it is there; the sloppiness settings let
# precompiled headers be cached too. In depend mode a miss costs only the compile: ccache hashes
# the dependency file the compiler writes anyway instead of running the preprocessor first (about
# a tenth of each compile, in a build from an empty cache).
find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
  set(_ccache_launcher ${CMAKE_COMMAND} -E env
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
      CCACHE_DEPEND=true
      CCACHE_BASEDIR=${CMAKE_SOURCE_DIR}
      ${CCACHE_PROGRAM})
  set(CMAKE_C_COMPILER_LAUNCHER ${_ccache_launcher})
  set(CMAKE_CXX_COMPILER_LAUNCHER ${_ccache_launcher})
endif()
