/*
 * Prepares a report run and deals with what surrounds it: user settings, progress window, stored
 * layouts, letterheads and the sending of correspondence. ExecutaDocument completes the caller's
 * options, runs the report with or without a progress window and, when the preview has turned the
 * destination into correspondence, runs it again and sends the resulting file. The option list is
 * the state these steps share, and values the caller has set take precedence over the user's
 * settings. Windows and messages are reached through the callbacks of HooksLlista, which are
 * tested before use because a program may leave them unset.
 */
#include "M72.FinestresDef.Llista.h"

#include "DocumentStorage.h"
#include "Llistats.Motor.Document.h"
#include "M72.BD.h"
#include "M72.Defs.CuaImpressio.h"
#include "M72.Defs.Funcions.h"
#include "M72.GLOB.h"
#include "ReportDocumentName.h"
#include "ReportRunOptions.h"

#include <QDir>
#include <QFile>
#include <QTemporaryFile>

namespace {

// A letterhead master that is missing leaves the report without one.
QByteArray membreteMaster(const QString& parNom)
{
    try {
        return DonaLlistatMaster(parNom);
    } catch (const EM72ArxiuMaster&) {
        return {};
    }
}

// Turns the recipient's number into an integer whatever type it arrives in, and gives -1 when
// there is none. An absent option arrives as an invalid value and so gives -1, as does a boolean.
int codiDestinatari(const QVariant& parValor)
{
    switch (parValor.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
        return parValor.toInt();
    case QMetaType::QString:
        return TexteAEnter(parValor.toString());
    default:
        break;
    }
    // Other types that can become a number are accepted unless null: a byte array holding 12 gives
    // 12.
    if (parValor.canConvert<double>() && parValor.isValid() && !parValor.isNull()
        && parValor.typeId() != QMetaType::QString && parValor.typeId() != QMetaType::Bool)
        return parValor.toInt();
    return -1;
}

// Hands the finished PDF to the program's sending callback with its subject and recipient. It
// expects the file's name in the option kFitxerCorrespondencia; ExecutaDocument calls it only when
// that is not empty.
void enviaCorrespondencia(tM72Opcions& parOpcions)
{
    QString assumpte = parOpcions.fBuscaValorOpcio(QStringLiteral("DescripcionDocumento")).toString();
    const int tag = parOpcions.fBuscaValorOpcio(QStringLiteral("{TagDescripcionDocumento}")).toInt();
    int idioma = parOpcions.fBuscaValorOpcio(QStringLiteral("{IdiomaDestinatarioCorrespondencia}")).toInt();
    // The subject is translated only if both the text number and the recipient's language are
    // known. An empty translation keeps the original description.
    if (tag != 0 && idioma != 0 && HooksLlista().TextIdiomaDestinatari) {
        // Languages above 2 are served with language 1: 5 becomes 1, while 2 stays 2.
        if (idioma > 2)
            idioma = 1;
        const QString traduit = HooksLlista().TextIdiomaDestinatari(tag, idioma);
        if (!traduit.isEmpty())
            assumpte = traduit;
    }
    const QString fitxer = parOpcions.fBuscaValorOpcio(kFitxerCorrespondencia).toString();
    if (!HooksLlista().Envia) {
        // Nobody takes the file: it is not left behind.
        QFile::remove(fitxer);
        parOpcions.fPosaValorOpcio(kFitxerCorrespondencia, QString());
        return;
    }
    const QString taula = parOpcions.fBuscaValorOpcio(QStringLiteral("{TablaDestinatarioCorrespondencia}")).toString();
    const QVariant numero = parOpcions.ExisteixOpcio(QStringLiteral("{NumeroDestinatarioCorrespondencia}"))
                                ? parOpcions.fBuscaValorOpcio(QStringLiteral("{NumeroDestinatarioCorrespondencia}"))
                                : QVariant();
    tM72DadesDeThread* context = ThreadPrincipal();
    const int index = context ? context->QuinaTaulaEs(taula) : -1;
    // Only the attachment's name changes its blanks: the subject Oferta de venta stays as it is
    // and the file is called Oferta_de_venta.pdf.
    QString nomFitxer = assumpte;
    nomFitxer.replace(u' ', u'_');
    HooksLlista().Envia(index, codiDestinatari(numero), assumpte, fitxer, nomFitxer + QStringLiteral(".pdf"));
    posaS(parOpcions, QStringLiteral("{CierraVentanaLista}"));
}

// Runs the work inside the progress window if the program has one, else directly. ExecutaDocument
// reads the results right after this call, and the work refers to its local variables, so the
// callback must not return before the work has ended.
void executaAmbProgres(const QString& parTitol, bool parCancel, const std::function<void()>& parFeina)
{
    if (HooksLlista().ExecutaAmbOperacioEnProces)
        HooksLlista().ExecutaAmbOperacioEnProces(parTitol, 111, parCancel, parFeina);
    else
        parFeina();
}

}  // namespace

// ---- User settings

tM72LectorUsuari LectorUsuari(tM72DadesDeThread* parContext)
{
    // The reader keeps the bare pointer, so it must not outlive the context. Without a context
    // each field reads as an invalid value, which the users of the reader treat as empty.
    return [parContext](const QString& parCamp) { return parContext ? parContext->ValorUSU(parCamp) : QVariant(); };
}

QString SufixImpressoraUsuari(const tM72LectorUsuari& parUsuari, const tM72Opcions& parOpcions,
                              tLLImpressora* parImpressora)
{
    // An explicit printer number decides alone: 2 gives _2 and any other number, 3 included, gives
    // the first printer's settings.
    if (parOpcions.ExisteixOpcio(QStringLiteral("{NumeroImpresoraDefUsu}")))
        return parOpcions.fBuscaValorOpcio(QStringLiteral("{NumeroImpresoraDefUsu}")).toInt() == 2 ? QStringLiteral("_2")
                                                                                                  : QString();
    const auto& esImpressora = HooksLlista().EsImpressora;
    if (!parImpressora || !esImpressora)
        return {};
    // The first printer is compared before the second, so when both settings name the same one the
    // settings without suffix apply.
    if (esImpressora(parImpressora, parUsuari(QStringLiteral("U_I_NOMBRE")).toString()))
        return {};
    const QVariant segona = parUsuari(QStringLiteral("U_I_NOMBRE_2"));
    if (!segona.isNull() && esImpressora(parImpressora, segona.toString()))
        return QStringLiteral("_2");
    return {};
}

// Completes the options with the user's settings, field by field, and leaves alone any option that
// already exists, even with an empty value. The suffix picks the printer's column: U_I_PAUTA with
// _2 reads U_I_PAUTA_2.
void OmpleOpcionsUsuari(const tM72LectorUsuari& parUsuari, tM72Opcions& parOpcions, const QString& parSufix)
{
    auto text = [&](const QString& parCamp) { return parUsuari(parCamp + parSufix).toString().trimmed(); };
    if (!parOpcions.ExisteixOpcio(QStringLiteral("{NumeroIdioma}")))
        parOpcions.fPosaValorOpcio(QStringLiteral("{NumeroIdioma}"), parUsuari(QStringLiteral("U_I_IDIOMA") + parSufix));
    if (!parOpcions.ExisteixOpcio(QStringLiteral("{Pautado}")))
        parOpcions.fPosaValorOpcio(QStringLiteral("{Pautado}"), text(QStringLiteral("U_I_PAUTA")));
    // The sense is inverted: the blank letterhead is set unless the setting is exactly S, so an
    // empty or unreadable setting also gives a blank one.
    if (!parOpcions.ExisteixOpcio(QStringLiteral("{MembreteEnBlanco}")) && text(QStringLiteral("U_I_MEMBR")) != QLatin1String("S"))
        posaS(parOpcions, QStringLiteral("{MembreteEnBlanco}"));
    if (!parOpcions.ExisteixOpcio(QStringLiteral("{NumeroBandeja}")))
        parOpcions.fPosaValorOpcio(QStringLiteral("{NumeroBandeja}"), TexteAEnter(text(QStringLiteral("U_I_BANDEJA"))));
}

tM72ImpressoraUsuari ImpressoraUsuari(const tM72LectorUsuari& parUsuari, const tM72Opcions& parOpcions)
{
    // Printer 1 is the default. Numbers 4 to 6 read U_I_ELA1 to U_I_ELA3, so 5 gives U_I_ELA2; a
    // number outside 1 to 6 falls back to the name in U_I_NOMBRE.
    const int numero = parOpcions.ExisteixOpcio(QStringLiteral("{NumeroImpresoraDefUsu}"))
                           ? parOpcions.fBuscaValorOpcio(QStringLiteral("{NumeroImpresoraDefUsu}")).toInt()
                           : 1;
    QString columna = QStringLiteral("U_I_NOMBRE");
    const QString sufix = numero == 2 ? QStringLiteral("_2") : QString();
    if (numero == 2)
        columna = QStringLiteral("U_I_NOMBRE_2");
    else if (numero == 3)
        columna = QStringLiteral("U_I_NOMBRE_3");
    else if (numero >= 4 && numero <= 6)
        columna = QStringLiteral("U_I_ELA%1").arg(numero - 3);
    tM72ImpressoraUsuari impressora;
    impressora.Nom = parUsuari(columna).toString().trimmed();
    // Tray and colour are read only for printers 1 and 2. For the others, FixaColor is not set
    // here and the structure keeps its initial values.
    if (numero == 1 || numero == 2) {
        impressora.Safata = TexteAEnter(parUsuari(QStringLiteral("U_I_BANDEJA") + sufix).toString().trimmed());
        impressora.FixaColor = true;
        impressora.Color = parUsuari(QStringLiteral("U_I_COLOR") + sufix).toString().trimmed() == QLatin1String("S");
    }
    return impressora;
}

// Reads a stored layout by group and name. No row gives an empty array, which carregaDocument
// takes as the sign to use the master.
QByteArray LlegeixVariantDocument(DbConnection& parConnexio, const QString& parGrup, const QString& parNom)
{
    auto query = parConnexio.Open(QStringLiteral("SELECT D_DOCUMENTO FROM DOCUMENTOS\r\n"
                                                 "WHERE (D_GRUPO=:pD_GRUPO) AND (D_NOMBRE=:pD_NOMBRE)"),
                                  DbParams({{QStringLiteral("pD_GRUPO"), parGrup}, {QStringLiteral("pD_NOMBRE"), parNom}}));
    if (!query->Next())
        return {};
    const QVariant valor = query->Value(0);
    // Text is turned into UTF-8, the encoding from which GravaDocumentATaula made it when storing
    // the layout.
    return valor.typeId() == QMetaType::QByteArray ? valor.toByteArray() : valor.toString().toUtf8();
}

// ---- The class

const QString cOpcioDefinirSenseDrets = QStringLiteral("{PreviewDefinirSinDerechos}");

// Only the exact value S forbids the designer; an absent option allows it.
bool DefinirProhibitPerDrets(const tM72Opcions& parOpcions)
{
    return parOpcions.fBuscaValorOpcio(cOpcioDefinirSenseDrets).toString() == QLatin1String("S");
}

QString TextLlista(int parNumero)
{
    // Without a language table the number itself is the text, so 125 reads as "125" and the
    // message still appears.
    if (GLOB() && GLOB()->Idioma)
        return GLOB()->Idioma->LlegeixText(parNumero);
    return QString::number(parNumero);
}


// ExecutaDocumentSenseOpEnPro asks for this new object and ties it to the document, so the Previ
// applied to the parts is that of the object returned here, not of the one running the report.
std::unique_ptr<tM72LISRDef> tM72LISRDef::CreaObjecte() const
{
    return std::make_unique<tM72LISRDef>();
}

// Called after the layout is loaded and before the destination's branch. The pointer is passed by
// reference: the caller takes ownership of whatever it holds on return, so an implementation that
// swaps the document must free the old one.
void tM72LISRDef::PosaOrigenFormulari(tM72DestiLlista, tLLDocument*&, tM72Opcions&) const {}

void tM72LISRDef::DespresExecutarDocument(QObject*, tM72Opcions&) const {}

bool tM72LISRDef::Previ(QObject*) const
{
    return true;
}

void tM72LISRDef::PreparaOpcionsPerEnvioSerie(int, tM72Opcions&) const {}

int tM72LISRDef::ObreConstructorExpressions(tM72Opcions& parOpcions) const
{
    // The modal result of a cancelled window.
    constexpr int cCancel = 2;
    return HooksLlista().ObreConstructorExpressions ? HooksLlista().ObreConstructorExpressions(parOpcions) : cCancel;
}

void tM72LISRDef::EnviaACuaImpressio(std::unique_ptr<tLLDocument> parDocument, tLLImpressora* parImpressora) const
{
    tM72CuaImpressio* cua = HooksLlista().Cua ? HooksLlista().Cua() : nullptr;
    // Thrown while parDocument still owns the document, so it is freed on the way out. After the
    // release below, this class no longer frees it.
    if (!cua)
        throw EM72Error(QStringLiteral("No se puede imprimir: la cola de impresión no está disponible"));
    cua->Imprimeix(parDocument.release(), parImpressora);
}

// Stores the layout under its group and name: it tries an insert first and turns to an update when
// the key already exists. False means not stored, and executaGenerador then opens the designer
// again on the same document.
bool tM72LISRDef::GravaDocumentATaula(tM72DadesDeThread* parContext, tLLDocument& parDocument, const QString& parNom,
                                      const QString& parGrup) const
{
    DbConnection* connexio = parContext ? parContext->ConnexioComuLlistats() : nullptr;
    if (!connexio)
        return false;
    const QString document = QString::fromUtf8(TexteDocumentDefinicio(parDocument));
    tM72Opcions params = DbParams({{QStringLiteral("G"), parGrup},
                                   {QStringLiteral("N"), parNom},
                                   {QStringLiteral("A"), QString()},
                                   {QStringLiteral("U"), parContext->LUsuari()},
                                   {QStringLiteral("D"), document}});
    // The outer block also catches what the inner handler throws: the rethrown error, the query
    // for the row and the update. Any of them ends in a message and false.
    try {
        try {
            connexio->ExecSQL(QStringLiteral("INSERT INTO DOCUMENTOS (D_GRUPO, D_NOMBRE, D_ACCESO, D_USUARIO, D_DOCUMENTO) "
                                             "VALUES (:G, :N, :A, :U, :D)"),
                              params);
        } catch (const DbEngineError& error) {
            // Only a repeated key leads to the update; any other database error is passed to the
            // outer handler.
            if (error.Kind() != ekUKViolated)
                throw;
            // The same group and name stored before: this version replaces it, as long as the
            // user may change that row as the reports window lets them.
            auto fila = connexio->Open(QStringLiteral("SELECT D_ACCESO, D_USUARIO FROM DOCUMENTOS "
                                                      "WHERE (D_GRUPO=:G) AND (D_NOMBRE=:N)"),
                                       DbParams({{QStringLiteral("G"), parGrup}, {QStringLiteral("N"), parNom}}));
            if (fila->Next()) {
                const QString acces = fila->Value(0).toString().trimmed();
                const QString usuari = fila->Value(1).toString().trimmed();
                // Both user names are trimmed before they are compared, so padding blanks in the
                // column do not make the owner look like someone else.
                if (!PotSobreescriureDocument(acces, usuari, parContext->LUsuari().trimmed(),
                                              GLOB() && GLOB()->EsSupervisor())) {
                    if (HooksLlista().MissatgeError)
                        HooksLlista().MissatgeError(
                            QStringLiteral("El documento %1 es del usuario %2, que no permite modificarlo: no se ha "
                                           "guardado.")
                                .arg(parNom.trimmed().isEmpty() ? parGrup : parNom, usuari));
                    return false;
                }
            }
            // Only the layout is replaced; the row keeps its access code and its owner, even if a
            // supervisor or another user is saving.
            connexio->ExecSQL(QStringLiteral("UPDATE DOCUMENTOS SET D_DOCUMENTO=:D WHERE (D_GRUPO=:G) AND (D_NOMBRE=:N)"),
                              params);
        }
    } catch (const DbEngineError& error) {
        if (HooksLlista().MissatgeError)
            HooksLlista().MissatgeError(error.Missatge());
        return false;
    }
    return true;
}

// The supervisor and the row's owner, compared without regard to case, may overwrite it. Others
// may not if the access code is R or V. An empty code, the one GravaDocumentATaula inserts, lets
// anyone overwrite.
bool PotSobreescriureDocument(const QString& parAcces, const QString& parUsuariFila, const QString& parUsuari,
                              bool parSupervisor)
{
    if (parSupervisor || parUsuariFila.compare(parUsuari, Qt::CaseInsensitive) == 0)
        return true;
    return parAcces != QLatin1String("R") && parAcces != QLatin1String("V");
}

// Gets the letterheads for lists and for texts, each from the company's settings and, if empty
// there, from the master. Either may come back empty, and then the report goes without it.
void tM72LISRDef::DonaStreamsMembretes(tM72DadesDeThread* parContext, const tM72Opcions& parOpcions,
                                       QByteArray& parMembretesLlistes, QByteArray& parMembretesTextes)
{
    const QString masterLlistes = GLOB() && GLOB()->Programa2() == QLatin1String("PY")
                                      ? QStringLiteral("PYMembreteMasterLis")
                                      : QStringLiteral("M72MembreteMasterLis");
    parMembretesLlistes = parContext ? parContext->ValorINI(QStringLiteral("I_MEMBRETE")).toString().toUtf8() : QByteArray();
    if (parMembretesLlistes.isEmpty())
        parMembretesLlistes = membreteMaster(masterLlistes);
    // Cleared before the option is looked at, so a caller's earlier content is not left behind
    // when the text letterhead is not wanted. The mere presence of the option is enough, whatever
    // its value.
    parMembretesTextes.clear();
    if (parOpcions.ExisteixOpcio(QStringLiteral("{NoSubstituirCabeceraRTF}")))
        return;
    parMembretesTextes = parContext ? parContext->ValorINI(QStringLiteral("I_MEMBRTXT")).toString().toUtf8() : QByteArray();
    if (parMembretesTextes.isEmpty())
        parMembretesTextes = membreteMaster(QStringLiteral("M72MembreteMasterTxt"));
}

// Called after each page: it updates the progress text and returns false only when the user has
// cancelled. Without a progress window there is nothing to cancel, so it returns true and the
// printing goes on.
bool tM72LISRDef::ActualitzaProgresImpressio(const tLLDocument& parDocument, const tM72Opcions& parOpcions, bool parPDF,
                                             int parPlana)
{
    const auto& hooks = HooksLlista();
    if (!parOpcions.ExisteixOpcio(QStringLiteral("{MostrarOperacionEnProceso}"))
        || parOpcions.fBuscaValorOpcio(QStringLiteral("{MostrarOperacionEnProceso}")).toString() == QLatin1String("N")
        || !hooks.HiHaOperacioEnProces || !hooks.HiHaOperacioEnProces())
        return true;
    if (hooks.OperacioCancelada && hooks.OperacioCancelada())
        return false;
    // PDF shows the page, so page 3 adds a blank and 3 to the text; the other formats put the
    // number of exported lines into theirs.
    if (hooks.PosaTextOperacio)
        hooks.PosaTextOperacio(parPDF ? TextLlista(113) + u' ' + QString::number(parPlana)
                                      : TextLlista(121).arg(parDocument.ExportNumLineaExportada));
    return true;
}

QString tM72LISRDef::PreguntaIntervalPagines()
{
    return HooksLlista().PreguntaIntervalPagines ? HooksLlista().PreguntaIntervalPagines() : QString();
}

// Shows the kept preview again after the user left it to open a record. It needs no document name,
// printer or connection, since the window has its own; its options are new and are dropped at the
// end.
void tM72LISRDef::ContinuaPreviewAnterior()
{
    if (!PreviewGuardada())
        return;
    tM72DestiLlista desti = tM72DestiLlistaPantallaConinuaUltimLlistat;
    tM72Opcions opcions;
    tM72LISRDef().ExecutaDocumentSenseOpEnPro(desti, opcions, nullptr, nullptr, nullptr, nullptr);
}

// The entry point of a run. The caller's parDesti may come back changed, and parOpcions comes back
// with the settings and marks added on the way.
void tM72LISRDef::ExecutaDocument(tM72DestiLlista& parDesti, tM72Opcions& parOpcions, tLLImpressora* parImpressora,
                                  QIODevice* parStreamDesti, tM72ConnexioLlistat* parConnexio, tLLCanvas* parCanvas) const
{
    const auto& hooks = HooksLlista();
    if (hooks.CtrlPremut && hooks.CtrlPremut())
        posaS(parOpcions, QStringLiteral("{ImprimirConPrintDialog}"));
    const tM72LectorUsuari usuari = LectorUsuari(ThreadPrincipal());
    // The suffix is worked out first because it decides from which of the user's printers the
    // language, ruling, letterhead and tray are taken.
    OmpleOpcionsUsuari(usuari, parOpcions, SufixImpressoraUsuari(usuari, parOpcions, parImpressora));
    // These runs have no progress window and end here. With the option at N, a correspondence file
    // is not sent by this method: its name stays in the options for the caller.
    if (parDesti == tM72DestiLlistaImpressora || parDesti == tM72DestiLlistaExportaSerialitzat
        || parOpcions.fBuscaValorOpcio(QStringLiteral("{MostrarOperacionEnProceso}")).toString() == QLatin1String("N")) {
        ExecutaDocumentSenseOpEnPro(parDesti, parOpcions, parImpressora, parStreamDesti, parConnexio, parCanvas);
        return;
    }
    if (!parOpcions.ExisteixOpcio(QStringLiteral("{MostrarOperacionEnProceso}")))
        posaS(parOpcions, QStringLiteral("{MostrarOperacionEnProceso}"));
    // The requested destination is kept because the run can change parDesti; comparing both tells
    // a preview that asked to send from a run that was correspondence from the start.
    const tM72DestiLlista demanat = parDesti;
    const QString titol = parOpcions.fBuscaValorOpcio(QStringLiteral("DescripcionDocumento")).toString();
    // Export and correspondence can be cancelled from the progress window; the other destinations
    // only if the caller asks for the button.
    const bool cancel = parDesti == tM72DestiLlistaExporta || parDesti == tM72DestiLlistaCorrespondencia
                        || esS(parOpcions, QStringLiteral("{BotonCancelarEnOpEnPro}"));
    auto executa = [&] {
        executaAmbProgres(titol, cancel, [&] {
            ExecutaDocumentSenseOpEnPro(parDesti, parOpcions, parImpressora, parStreamDesti, parConnexio, parCanvas);
        });
    };
    executa();
    if (parDesti == tM72DestiLlistaCorrespondencia && demanat != tM72DestiLlistaCorrespondencia) {
        // The question comes between both runs, with the preview already closed. An answer of #
        // ends everything without sending; an empty one sets no range.
        const QString rang = PreguntaIntervalPagines();
        if (rang == QLatin1String("#"))
            return;
        if (!rang.isEmpty())
            parOpcions.fPosaValorOpcio(QStringLiteral("{ImprimirRangoPaginas}"), rang);
        // parDesti is now correspondence, so the same call goes through executaCorrespondencia and
        // produces the file, with the answers the preview left in the options.
        executa();
    }
    // The name is empty if the run was cancelled or had no data, and then nothing is sent.
    if (parDesti == tM72DestiLlistaCorrespondencia
        && !parOpcions.fBuscaValorOpcio(kFitxerCorrespondencia).toString().isEmpty())
        enviaCorrespondencia(parOpcions);
}
