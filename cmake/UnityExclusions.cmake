# Sources compiled on their own instead of in a batch with the other sources of their target:
# each defines a file-local name (an anonymous-namespace constant or helper, a static function)
# that another source of the same target defines too; or it must stay an archive member of its own:
# a test library's main(), which a binary with a main() of its own must not pull in, and a source
# that a test compiles itself (instrumented) beside the library that also holds it.
set(TAXORA_UNITY_SEPARATE
  converter/oldframework/M61TESTE.cpp
  converter/oldframework/ResourceLibrary.cpp
  converter/oldframework/tests/OldFrameworkDataTest.cpp
  llistats/definitions/M72.FinestresDef.Llista.cpp
  llistats/definitions/desktop/M72.Finestres.Llistats.cpp
  llistats/definitions/desktop/ReportRunDesktop.cpp
  llistats/definitions/desktop/tests/ReportsWindowTest.cpp
  llistats/engine/Llistats.Motor.FuncionsInforme.cpp
  llistats/engine/M72.Defs.CuaImpressio.cpp
  llistats/engine/ShapeItems.cpp
  llistats/engine/TextItems.cpp
  llistats/engine/desktop/M72.Controls.InfoImpre.cpp
  m72/app/tests/ValorsPerDefecteTest.cpp
  m72/controls/desktop/Buttons.cpp
  m72/controls/desktop/Memo.cpp
  m72/controls/desktop/StoredValueCombo.cpp
  m72/controls/desktop/StringGrid.cpp
  m72/core/M72.Defs.Funcions.Llistes.cpp
  m72/core/Money.cpp
  m72/core/tests/IdiomaTest.cpp
  m72/core/tests/ImportEnLletresTest.cpp
  m72/database/M72.BD.Driver.MySQL.cpp
  m72/database/M72.BD.MySQL.DDL.cpp
  m72/database/M72.BD.MySQL.DDLFixos.cpp
  m72/database/MariaDbSession.cpp
  m72/database/SqliteSession.cpp
  m72/database/tests/MySQLDDLTest.cpp
  m72/dialogs/QuestionLookups.cpp
  m72/dialogs/QuestionRules.cpp
  m72/dialogs/builder/desktop/M72.Finestres.ConstructorExpressions.cpp
  m72/dialogs/builder/tests/ConstructorExpressionsTest.cpp
  m72/dialogs/definitions/DialogValidation.cpp
  m72/dialogs/desktop/tests/WindowOpeningTest.cpp
  m72/finestres/M72.Operacions.SeleccioEmpresa.Logica.cpp
  m72/finestres/desktop/M72.Finestres.Main.cpp
  m72/finestres/desktop/M72.Operacions.CanviData.cpp
  m72/finestres/desktop/M72.Operacions.InformacionPrograma.cpp
  m72/finestres/desktop/M72.Operacions.MacrosFinestra.cpp
  m72/finestres/desktop/M72.Operacions.SeleccioEmpresa.cpp
  m72/finestres/desktop/M72.Operacions.SeleccioServidor.cpp
  m72/finestres/desktop/M72.Operacions.ServeisiEines.cpp
  m72/finestres/desktop/M72.Operacions.UltimesMillores.cpp
  m72/finestres/tests/MainWindowHookTest.cpp
  m72/finestres/tests/MainWindowYearTest.cpp
  m72/maintenance/MaintenanceBinding.cpp
  m72/maintenance/desktop/MaintenanceWindow.cpp
  m72/maintenance/desktop/tests/MantenimentGTest.cpp
  m72/maintenance/tests/MaintenanceBindingTest.cpp
  m72/maintenance/tests/MantenimentG_BTest.cpp
  m72/users/backup/CopiaSeguretatRecuperacio.cpp
  m72/users/backup/CopiaSeguretatRecuperacioExecucio.cpp
  m72/users/backup/DuplicatDades.cpp
  m72/users/backup/desktop/M72.Operacions.CopiaSeguretatProgres.cpp
  m72/users/desktop/M72.DretsAccesUsuari.cpp
  m72/users/desktop/M72.MantTerminal.cpp
  m72/users/desktop/M72.MantUsuari.cpp
  tax/declarations/desktop/PayeeFrameRegistry.cpp
  tax/declarations/import/TX.ProcessosImportacio.cpp
  tax/filing/Model184Writer.cpp
  tax/filing/Model193Writer.cpp
  tax/filing/Model340Writer.cpp
  tax/filing/Model349Writer.cpp
  tax/filing/TX.Informes.Declaracio390.Telematic.cpp
  tax/filing/WithholdingWriters.cpp
  tax/filing/summaries/SummaryLetters.cpp
  tax/filing/tests/Writer184Test.cpp
  tax/filing/tests/Writer190Test.cpp
  tax/filing/tests/Writer193Test.cpp
  tax/filing/tests/Writer303Test.cpp
  tax/filing/tests/Writer340Test.cpp
  tax/filing/tests/Writer347Test.cpp
  tax/filing/tests/Writer349Test.cpp
  tax/filing/tests/Writer390Test.cpp
  tax/filing/tests/WritersTest.cpp
  tax/returns/informative/desktop/TX.Declaracio190.Detall.cpp
  tax/returns/informative/desktop/TX.DeclaracionsInformatives.Installa.cpp
  tax/returns/informative/tests/Declaracio184Test.cpp
  tax/returns/informative/tests/Declaracio190Test.cpp
  tax/returns/informative/tests/Declaracio193Test.cpp
  tax/returns/instalments/modules/TX.Processos.Moduls.Comu.cpp
  tax/returns/instalments/modules/desktop/TX.Processos.Moduls.DetallPersonal.cpp
  tax/returns/instalments/modules/desktop/TX.Processos.Moduls.cpp
  tax/returns/instalments/modules/tests/ModulsReglesTest.cpp
  tax/returns/vat/model303/TX.Processos.Declaracio303.Importacio.cpp
  tax/returns/vat/model303/desktop/TX.Processos.Declaracio303.cpp
  tax/returns/vat/model303/tests/Importacio303Test.cpp
  tax/returns/vat/model340/tests/Importacio340Test.cpp
  tax/returns/vat/model390/TX.Processos.Declaracio390.Importacio.cpp
  tax/returns/vat/model390/tests/Importacio390Test.cpp
  tax/returns/withholding/TX.Perceptors.Claus.cpp
  tax/schema/TX.Valida.RefCadastral.cpp
  tax/shell/PreviewFieldHints.cpp
  tax/shell/companies/TX.Finestres.Empreses_B.cpp
  tax/shell/companies/TX.Finestres.ImportacioEmpreses_B.cpp
  tax/shell/companies/TX.Processos.NRC.cpp
  tax/shell/companies/TX.Processos.NRC_B.cpp
  tax/shell/desktop/TX.Finestres.Formularis.cpp
  tax/shell/desktop/TaxMainWindow.cpp
  tax/shell/upgrades/SII.Tractaments.TransformacioVer18.cpp
  tax/shell/upgrades/TX.Tractaments.TransformacioVer17.cpp
  tax/shell/upgrades/TX.Tractaments.TransformacioVer18.cpp
  tax/siblings/payroll/PY.Dades190.cpp
  tax/siblings/payroll/PayrollFieldRoutines.cpp
  tax/siblings/payroll/PayrollLookups.cpp
  tax/siblings/payroll/PayrollSchema.cpp
  tax/siblings/payroll/PayrollSickPay.cpp
  tax/siblings/payroll/tests/Dades190Test.cpp
  tax/sii/SII.Tractaments.Manteniment.ExportacioFactures.cpp
  tax/sii/desktop/SII.Dialegs.Importacio.cpp
  tax/sii/desktop/SII.Manteniment.FacturesAR.cpp
  tax/sii/desktop/SII.Manteniment.Finestra.cpp
  tests/TestMain.cpp
  tests/TestMainGui.cpp
)

# Marks them in the folder whose CMakeLists.txt compiles them; called once every folder is added.
function(taxora_apply_unity_exclusions)
  foreach(file ${TAXORA_UNITY_SEPARATE})
    set(path ${PROJECT_SOURCE_DIR}/${file})
    get_filename_component(dir ${path} DIRECTORY)
    while(NOT EXISTS ${dir}/CMakeLists.txt)
      get_filename_component(dir ${dir} DIRECTORY)
    endwhile()
    set_source_files_properties(${path} DIRECTORY ${dir} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
  endforeach()
endfunction()
