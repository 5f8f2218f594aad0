# Sources compiled on their own instead of in a batch with the other sources of their target:
# each defines a file-local name (an anonymous-namespace constant or helper, a static function)
# that another source of the same target defines too; or it must stay an archive member of its own:
# a test library's main(), which a binary with a main() of its own must not pull in, and a source
# that a test compiles itself (instrumented) beside the library that also holds it.
set(TAXORA_UNITY_SEPARATE
  converter/oldframework/M61TESTE.cpp
  llistats/engine/M72.Defs.CuaImpressio.cpp
  m72/database/M72.BD.Driver.MySQL.cpp
  m72/database/M72.BD.MySQL.DDL.cpp
  m72/database/M72.BD.MySQL.DDLFixos.cpp
  m72/database/MariaDbSession.cpp
  m72/database/SqliteSession.cpp
  m72/database/tests/MySQLDDLTest.cpp
  m72/users/backup/CopiaSeguretatRecuperacio.cpp
  m72/users/backup/CopiaSeguretatRecuperacioExecucio.cpp
  m72/users/backup/DuplicatDades.cpp
  m72/users/backup/desktop/M72.Operacions.CopiaSeguretatProgres.cpp
  payroll/tests/WorkerCalculationTest.cpp
  tax/returns/informative/desktop/TX.Declaracio190.Detall.cpp
  tax/returns/informative/desktop/TX.DeclaracionsInformatives.Installa.cpp
  tax/returns/informative/tests/Declaracio184Test.cpp
  tax/returns/informative/tests/Declaracio190Test.cpp
  tax/returns/informative/tests/Declaracio193Test.cpp
  tax/returns/vat/model303/TX.Processos.Declaracio303.Importacio.cpp
  tax/returns/vat/model303/desktop/TX.Processos.Declaracio303.cpp
  tax/returns/vat/model303/tests/Importacio303Test.cpp
  tax/returns/vat/model340/tests/Importacio340Test.cpp
  tax/returns/vat/model390/TX.Processos.Declaracio390.Importacio.cpp
  tax/returns/vat/model390/tests/Importacio390Test.cpp
  tests/TestMain.cpp
  tests/TestMainGui.cpp
)

# Marks them in the folder whose CMakeLists.txt compiles them; called once every folder is added.
# A folder left out of this build (the tests, when they are off) has nothing to mark.
function(taxora_apply_unity_exclusions)
  taxora_added_folders(${PROJECT_SOURCE_DIR} added)
  foreach(file ${TAXORA_UNITY_SEPARATE})
    set(path ${PROJECT_SOURCE_DIR}/${file})
    get_filename_component(dir ${path} DIRECTORY)
    while(NOT EXISTS ${dir}/CMakeLists.txt)
      get_filename_component(dir ${dir} DIRECTORY)
    endwhile()
    if(NOT dir IN_LIST added)
      continue()
    endif()
    set_source_files_properties(${path} DIRECTORY ${dir} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
  endforeach()
endfunction()
