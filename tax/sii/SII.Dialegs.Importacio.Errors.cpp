#include "SII.Dialegs.Importacio.Errors.h"

#include "Llistats.Motor.Informe.h"
#include "M72.BD.Estruc.h"
#include "M72.Defs.TaulaTemporal.h"
#include "SII.Processos.Envio.h"

std::unique_ptr<tM72LISRDef> TSIIImportacioError::CreaObjecte() const {
  return std::make_unique<TSIIImportacioError>();
}

bool TSIIImportacioError::Previ(QObject *parPart) const {
  auto *informe = dynamic_cast<tLLInforme *>(parPart);
  if (!informe)
    return true;
  const QVariant connexio =
      informe->Opcions.fBuscaValorOpcio(QStringLiteral("ConnexionErrores"));
  if (connexio.isNull() || connexio.value<quintptr>() == 0)
    return false;
  informe->ConnexioSQL =
      reinterpret_cast<DbConnection *>(connexio.value<quintptr>());
  return true;
}

tM72TaulaMemoria &TSIIImportacioError::CreaTaulaErrors(
    std::unique_ptr<tM72ConnexioTemporal> &parConnexio,
    const tSIIErrorsImportacio &parErrors) {
  tM72DefTaula t;
  t.Nom = QStringLiteral("ERRORES");
  t.TipusBaseDades = tM72BD_Temporal;
  t.DefCamps = std::make_shared<tM72DefinicioCamps>();
  AfegeixCamps(*t.DefCamps, {QStringLiteral("E_NUMERO")}, tNumericPositiu, 8, 0,
               d_Total);
  AfegeixCamps(*t.DefCamps, {QStringLiteral("E_TIPO")}, tCaracter, 1, 0,
               d_Total);
  AfegeixCamps(*t.DefCamps, {QStringLiteral("E_SNUM_DOC")}, tCaracter, 35, 0,
               d_Total);
  AfegeixCamps(*t.DefCamps, {QStringLiteral("E_DESCRIP")}, tCaracter, 100, 0,
               d_Total);
  parConnexio.reset();
  tM72TaulaMemoria &taula = CreaTaulaTemporal(parConnexio, t, false);
  for (const tSIIErrorsImportacio::tFila &fila : parErrors.Files()) {
    taula.Append();
    taula.SetFieldValue("E_NUMERO", fila.Numero);
    taula.SetFieldValue("E_TIPO", fila.Tipus);
    taula.SetFieldValue("E_SNUM_DOC", fila.Document);
    taula.SetFieldValue("E_DESCRIP", fila.Descripcio);
    taula.Post();
  }
  return taula;
}

void TSIIImportacioError::MostraLlistatErrors(
    const tSIIErrorsImportacio &parErrors, tM72DestiLlista parDesti,
    const tM72Opcions &parOpcions) {
  if (parErrors.Buida())
    return;
  std::unique_ptr<tM72ConnexioTemporal> connexio;
  CreaTaulaErrors(connexio, parErrors);
  tM72Opcions opcions;
  opcions.fPosaValorOpcio(QStringLiteral("NombreDocumento"),
                          QStringLiteral("SIIERROR"));
  opcions.fPosaValorOpcio(QStringLiteral("ConnexionErrores"),
                          QVariant::fromValue(reinterpret_cast<quintptr>(
                              static_cast<DbConnection *>(connexio.get()))));
  // The table lives in a connection of this thread.
  opcions.fPosaValorOpcio(QStringLiteral("{No_Threaded}"), QStringLiteral("S"));
  opcions.fPosaValorOpcio(QStringLiteral("DescripcionDocumento"),
                          TexteSII(62318));
  for (const tM72Opcio &o : parOpcions.fOpcions)
    opcions.fPosaValorOpcio(o.Clau, o.Valor);
  tM72DestiLlista desti = parDesti;
  TSIIImportacioError().ExecutaDocument(desti, opcions, nullptr, nullptr,
                                        nullptr, nullptr);
}

std::function<void(const tSIIErrorsImportacio &)> &MostraErrorsImportacioSII() {
  static std::function<void(const tSIIErrorsImportacio &)> mostra;
  return mostra;
}
