/*
 * Runs the choice, creation and deletion of companies over a grid of number, name and state. A
 * change of year refills the grid through OmpleReixaEmpreses, which leaves the states of the
 * listed companies blank; CompletaInfoEmpreses is then called repeatedly and fills them from
 * DonaInfoEmpreses until it returns true. Accepta and the creation do not wait for that: they read
 * a state that is still blank themselves. The last functions offer the server's drives for the
 * company databases and store the one chosen for the user.
 */
#include "M72.Operacions.SeleccioEmpresa.Logica.h"

#include "CompanyListEntries.h"
#include "FirebirdServerFunctions.h"
#include "M72.BD.h"
#include "M72.BD.SQL.h"
#include "M72.Controls.Idioma.h"
#include "M72.Defs.Errors.h"
#include "M72.Defs.Funcions.h"
#include "M72.Defs.Missatges.h"
#include "M72.Defs.Zevu.h"
#include "M72.GLOB.h"

#include <QCoreApplication>
#include <QDate>

namespace {

constexpr quint8 cZevuEsborrarEmpresa = 34;
constexpr int cTextCreacioNoAcabada = 590;
constexpr int cTextTornaACrear = 591;
constexpr int cTextNomNoAcabada = 592;
constexpr int cTextConnexioPerduda = 593;

// A connection lost (a server gone, an engine shut down) says nothing of the companies.
bool EsConnexioPerduda(const EM72Error& parError)
{
    // Other errors, engine errors of another kind included, are taken as concerning the company
    // asked about.
    const auto* error = dynamic_cast<const DbEngineError*>(&parError);
    return error && error->Kind() == ekServerGone;
}

tM72DadesDeThread& Context()
{
    return *GLOB()->ThreadPrincipal;
}

// A company number of four digits; a text that is not one ("NNNN") as it stands.
QString NumeroDeFila(const QString& parText)
{
    try {
        return FormataNumEmpresa(parText.trimmed());
    } catch (const EM72Error&) {
        return parText.trimmed();
    }
}

}  // namespace

tM72SeleccioEmpresa::tM72SeleccioEmpresa(tM72Opcions& parOpcions, bool parCreacio, tM72StringGridModel& parReixa)
    : fOpcions(parOpcions), fCreacio(parCreacio), fReixa(parReixa)
{
    Text = [](int parNumero) {
        return GLOB() && GLOB()->Idioma ? GLOB()->Idioma->LlegeixSenseHint(parNumero) : QString();
    };
    DonaInfoEmpreses = [](const QStringList& parEntrades, const QString& parPrograma2) {
        return Context().DonaInfoEmpresesMarcades(parEntrades, parPrograma2);
    };
    // A missing "programa2" option counts as this program's own companies, and a missing
    // "comprobarprograma" as "S".
    fPropi = Opcio(QStringLiteral("programa2")).isEmpty() || Opcio(QStringLiteral("programa2")) == GLOB()->Programa2();
    const QString comprova = Opcio(QStringLiteral("comprobarprograma"));
    fComprova = comprova.isEmpty() || comprova == u"S";
    fReixa.PosaColCount(3);
    fReixa.PosaOpcions({toGrid_CursorLineaEntera, toGrid_MostrarCursorQuanNoEnfocat, toGrid_MostraLiniesV,
                        toGrid_MostraLiniesH});
    // The callback captures this object, so the grid must not ask for cell properties after the
    // object is gone.
    fReixa.OnObtePropietatsCelda = [this](int parCol, int parRow, tM72GridPropietatsCelda& parPropietats) {
        ObtePropietatsCelda(parCol, parRow, parPropietats);
    };
    fReixa.PosaColumnesOrdenades(QStringLiteral("0"));
}

QString tM72SeleccioEmpresa::Opcio(const QString& parClau) const
{
    return fOpcions.fBuscaValorOpcio(parClau).toString();
}

bool tM72SeleccioEmpresa::OpcioSi(const QString& parClau) const
{
    return Opcio(parClau) == u"S";
}

QString tM72SeleccioEmpresa::Programa2() const
{
    return Opcio(QStringLiteral("programa2"));
}

bool tM72SeleccioEmpresa::NomesBuscar() const
{
    return OpcioSi(QStringLiteral("nomesbuscar"));
}

bool tM72SeleccioEmpresa::ExercicisActius() const
{
    // The year is fixed by the option "N", and also for another program's companies while the
    // program check is on.
    return Opcio(QStringLiteral("permetcanviarAny")) != u"N" && !(!fPropi && fComprova);
}

QString tM72SeleccioEmpresa::AnyTreball() const
{
    const QDateTime data = GLOB()->DonaDataUsuari();
    return EnterAExercici(data.isValid() ? data.date().year() : QDate::currentDate().year());
}

void tM72SeleccioEmpresa::Missatge(int parNumText, const QString& parText)
{
    // An empty parText stands for the plain text of that number. Without a handler the message is
    // dropped, and the caller's result stays the same.
    if (OnMissatge)
        OnMissatge(parNumText, parText.isEmpty() ? Text(parNumText) : parText);
}

void tM72SeleccioEmpresa::ObtePropietatsCelda(int parCol, int, tM72GridPropietatsCelda& parPropietats) const
{
    parPropietats.ColorFons = QColor::fromRgba(GLOB()->InactiuFonsColor);
    parPropietats.Ordenable = tM72Co_Si;
    if (parCol == cColNumero) {
        parPropietats.TitolNumIdioma = 555;
        parPropietats.Alineacio = tM72alcDreta;
        parPropietats.Longitud = 9;
    } else if (parCol == cColNom) {
        parPropietats.TitolNumIdioma = 556;
        parPropietats.AmpladaAutomatica = true;
    } else {
        // The state column is hidden, yet its cells hold what the filler and the buttons decide
        // on.
        parPropietats.Visible = false;
    }
}

// ---- Exercise list

void tM72SeleccioEmpresa::OmpleExercicis()
{
    QStringList exercicis;
    for (const QString& exercici : Context().DonaLlistaExercicisPrograma(Programa2()))
        exercicis.append(FormataExercici(exercici));
    // A new company may belong to a year that has none yet, so creation also offers the working
    // year and the current calendar year.
    if (fCreacio)
        for (const QString& any : {AnyTreball(), EnterAExercici(QDate::currentDate().year())})
            if (!exercicis.contains(any))
                exercicis.append(any);
    exercicis.sort();
    if (exercicis.isEmpty())
        exercicis.append(EnterAExercici(QDate::currentDate().year()));
    fExercicis = exercicis;

    const QString any = Opcio(QStringLiteral("any"));
    QString seleccionat = any.trimmed().isEmpty() ? Context().Exercici() : FormataExercici(any.trimmed());
    if (fCreacio || seleccionat.isEmpty())
        seleccionat = AnyTreball();
    // The wanted year is the option "any", else the open company's, and in creation always the
    // working year. One that is not listed gives way to the last of the sorted list: with 2022 and
    // 2023 listed, 2019 becomes 2023. The grid is not refilled here, unlike in SurtExercici and
    // CanviaExercici.
    fExercici = fExercicis.contains(seleccionat) ? seleccionat : fExercicis.last();
}

void tM72SeleccioEmpresa::SurtExercici(const QString& parTextEscrit)
{
    const QString escrit = parTextEscrit.trimmed().left(4);
    // The missing leading digits come from the working year: with 2024, "23" becomes 2023 and "5"
    // becomes 2025. An empty text gives the working year itself.
    const QString complet = AnyTreball().left(4 - escrit.size()) + escrit;
    if (complet == fExercici)
        return;
    fExercici = complet;
    OmpleReixaEmpreses();
}

void tM72SeleccioEmpresa::CanviaExercici(const QString& parExercici)
{
    fExercici = parExercici;
    OmpleReixaEmpreses();
}

// ---- Companies grid

void tM72SeleccioEmpresa::OmpleReixaEmpreses()
{
    const QString ordre = fReixa.ColumnesOrdenades();
    // Sorting is switched off while rows are added, so that no row can move between the writing of
    // its three cells; the former order is put back at the end.
    fReixa.PosaColumnesOrdenades(QString());
    fReixa.PosaRowCount(0);
    auto afegeix = [this](const QString& parNumero, const QString& parNom, const QString& parEstat) {
        fReixa.PosaRowCount(fReixa.RowCount() + 1);
        const int fila = fReixa.RowCount() - 1;
        fReixa.PosaCells(cColNumero, fila, parNumero);
        fReixa.PosaCells(cColNom, fila, parNom);
        fReixa.PosaCells(cColEstat, fila, parEstat);
    };
    // This row is no real company. Its "OK" state keeps the filler from asking about it.
    if (OpcioSi(QStringLiteral("mostrarNNNN")))
        afegeix(QStringLiteral("NNNN"), Text(567), QStringLiteral("OK"));
    if (!fExercici.isEmpty()) {
        const bool ocultaActiva = OpcioSi(QStringLiteral("ocultaractiva")) && Programa2() == GLOB()->Programa2();
        const int activa = TexteAEnter(Context().NumEmpresa());
        for (const QString& entrada : Context().DonaCopiaLlistaEmpreses(Programa2(), fExercici)) {
            const QString numero = entrada.section(cCodi1, 1, 1);
            // Compared as numbers, so leading zeros make no difference.
            if (ocultaActiva && TexteAEnter(numero) == activa)
                continue;
            // The name is the whole rest of the entry, cut to 1000 characters. The blank state
            // marks the row as still to be asked about.
            afegeix(numero, entrada.section(cCodi1, 2).left(1000), QString());
        }
    }
    fReixa.PosaColumnesOrdenades(ordre);
    fReixa.UsuariHaModificat = false;
    if (fReixa.RowCount() > 0)
        fReixa.Posiciona(cColNumero, 0);
    // Tells that states are pending; CompletaInfoEmpreses clears it when it has finished or the
    // connection is lost.
    fFiller = true;
}

QString tM72SeleccioEmpresa::ClauFila(int parRow) const
{
    // Four digits of year, a separator, four of number and a separator: ten characters, the same
    // ten that CompletaInfoEmpreses cuts from each answer. A change of either length breaks that
    // match.
    return FormataExercici(fExercici) + cCodi1 + NumeroDeFila(fReixa.Cells(cColNumero, parRow)) + cCodi1;
}

int tM72SeleccioEmpresa::BuscaFilaEmpresa(int parNumEmpresa) const
{
    for (int r = 0; r < fReixa.RowCount(); ++r)
        if (TexteAEnter(fReixa.Cells(cColNumero, r)) == parNumEmpresa)
            return r;
    return -1;
}

bool tM72SeleccioEmpresa::CompletaInfoEmpreses()
{
    // One step of the filler: false asks to be called again, true means there is nothing more to
    // do. Only a row with both name and state blank starts a request; the rows after it whose
    // state is blank go along in the same batch, with or without a name.
    int inici = -1;
    for (int r = 0; r < fReixa.RowCount() && inici < 0; ++r)
        if (fReixa.Cells(cColNom, r).isEmpty() && fReixa.Cells(cColEstat, r).isEmpty())
            inici = r;
    if (inici < 0) {
        fFiller = false;
        return true;
    }
    QStringList entrades;
    for (int r = inici; r < fReixa.RowCount(); ++r)
        if (fReixa.Cells(cColEstat, r).trimmed().isEmpty())
            entrades.append(ClauFila(r) + fReixa.Cells(cColNom, r).trimmed() + cCodi1
                            + fReixa.Cells(cColEstat, r).trimmed() + cCodi1);

    // A company whose database cannot be read marks only itself: when the batch fails, the
    // first company is asked alone, and it alone is marked when that fails too. A lost
    // connection marks none: the filler stops, saying why, and the states stay unknown.
    QStringList resposta;
    // Keeps a failed request apart from one answered with no entries, since both leave resposta
    // empty.
    bool respost = true;
    try {
        resposta = DonaInfoEmpreses(entrades, Programa2());
    } catch (const EM72Error& error) {
        if (EsConnexioPerduda(error))
            return AturaPerConnexioPerduda();
        try {
            resposta = DonaInfoEmpreses({entrades.first()}, Programa2());
        } catch (const EM72Error& error) {
            if (EsConnexioPerduda(error))
                return AturaPerConnexioPerduda();
            respost = false;
        }
    }
    // An answer without entries puts the error state on every row, so the next call finds nothing
    // pending and ends the filler. After a failure this is skipped and only the first pending
    // company is marked below.
    if (respost && resposta.isEmpty()) {
        for (int r = 0; r < fReixa.RowCount(); ++r)
            fReixa.PosaCells(cColEstat, r, cEstatEmpresaError);
        return false;
    }

    // The current row and the first pending one are remembered by number and key, not by index,
    // because the sorting below can move them.
    const QString actual = fReixa.Row() >= 0 ? fReixa.Cells(cColNumero, fReixa.Row()) : QString();
    const QString clauInici = ClauFila(inici);
    const QString ordre = fReixa.ColumnesOrdenades();
    // Names are about to be written; under an order by name each write could move rows, under the
    // order by number it does not.
    if (ordre != u"0")
        fReixa.PosaColumnesOrdenades(QStringLiteral("0"));
    for (const QString& entrada : resposta) {
        const QString clau = entrada.left(10);
        // Sorting by number may have moved the rows: look through all of them.
        for (int r = 0; r < fReixa.RowCount(); ++r)
            if (ClauFila(r) == clau) {
                PosaEstatFila(r, entrada);
                break;
            }
    }
    // A company the engine did not answer for cannot be read; marking it keeps the filler moving.
    for (int r = 0; r < fReixa.RowCount(); ++r)
        if (ClauFila(r) == clauInici && fReixa.Cells(cColEstat, r).trimmed().isEmpty())
            fReixa.PosaCells(cColEstat, r, cEstatEmpresaError);
    fReixa.PosaColumnesOrdenades(ordre == u"1" ? QStringLiteral("1,2") : ordre);
    fReixa.UsuariHaModificat = false;
    const int fila = actual.isEmpty() ? -1 : BuscaFilaEmpresa(TexteAEnter(actual));
    if (fila >= 0)
        fReixa.Posiciona(cColNumero, fila);
    return false;
}

bool tM72SeleccioEmpresa::AturaPerConnexioPerduda()
{
    // The states left blank are not errors: Accepta and the creation read them when they need
    // them. Returning true stops the calls.
    fFiller = false;
    Missatge(cTextConnexioPerduda);
    return true;
}

// An entry of the company list's answer into a row: its name, or for a company whose creation
// did not finish a note that says so, and its state.
void tM72SeleccioEmpresa::PosaEstatFila(int parRow, const QString& parEntrada)
{
    // The fields of an entry, split by cCodi1, are year, number, name and state, counted from 0.
    const QString estat = parEntrada.section(cCodi1, 3, 3);
    const QString nom = parEntrada.section(cCodi1, 2, 2);
    fReixa.PosaCells(cColNom, parRow, estat == cEstatEmpresaNoAcabada && nom.trimmed().isEmpty()
                                          ? Text(cTextNomNoAcabada)
                                          : nom);
    fReixa.PosaCells(cColEstat, parRow, estat);
}

QString tM72SeleccioEmpresa::EstatFila(int parRow)
{
    return fReixa.Cells(cColEstat, parRow).trimmed();
}

// The state read now from the database, not the one the list showed; empty when it cannot be
// read.
QString tM72SeleccioEmpresa::EstatActual(int parRow)
{
    try {
        const QStringList resposta =
            DonaInfoEmpreses({ClauFila(parRow) + fReixa.Cells(cColNom, parRow).trimmed() + cCodi1 + cCodi1}, Programa2());
        if (resposta.isEmpty())
            return QString();
        // The row is updated as well, so the grid shows the state the decision was based on.
        PosaEstatFila(parRow, resposta.first());
        return EstatFila(parRow);
    } catch (const EM72Error&) {
        // A lost connection also ends here. For Accepta an empty state is no obstacle and it goes
        // on; the creation requires the unfinished state and therefore refuses.
        return QString();
    }
}

QString tM72SeleccioEmpresa::TextCreacioNoAcabada(int parNumText, const QString& parNumero) const
{
    return Text(parNumText).arg(NumeroDeFila(parNumero), FormataExercici(fExercici));
}

void tM72SeleccioEmpresa::EscriuEsborrada(const QString& parNumero, const QString& parNom)
{
    // Both callers come here only after the deletion has succeeded, so a refused one leaves no
    // entry. The creation passes no name.
    const QStringList linies{QStringLiteral("Empresa: ") + OmpleEsquerra(parNumero, 4, QStringLiteral("0")) + u' '
                                 + parNom,
                             QStringLiteral("Ejercicio: ") + OmpleEsquerra(fExercici, 4, QStringLiteral("0"))};
    EscriuEntradaZevu(cZevuEsborrarEmpresa, &linies, QString());
}

// ---- Buttons

tM72SeleccioEmpresa::tResultat tM72SeleccioEmpresa::Accepta(const QString& parNumEscrit)
{
    if (fCreacio)
        return CreaEmpresaSeleccionada(parNumEscrit);
    const QString escrit = parNumEscrit.trimmed();
    // A typed number wins over the current row; one that is not listed gives message 560 and does
    // not fall back to that row.
    const int fila = escrit.isEmpty() ? fReixa.Row() : BuscaFilaEmpresa(TexteAEnter(escrit));
    if (fila < 0) {
        Missatge(560);
        return tr_Continua;
    }
    const QString numero = fReixa.Cells(cColNumero, fila);
    // Chosen before the idle filler reached it: its state is read now, so that a company whose
    // creation did not finish is never answered (in search mode) or opened as a company.
    const QString estat = EstatFila(fila).isEmpty() ? EstatActual(fila) : EstatFila(fila);
    if (estat == cEstatEmpresaNoAcabada) {
        Missatge(cTextCreacioNoAcabada, TextCreacioNoAcabada(cTextCreacioNoAcabada, numero));
        return tr_Continua;
    }
    if (estat == cEstatEmpresaError) {
        Missatge(561, Text(561).arg(numero));
        return tr_Continua;
    }
    // In search mode the choice goes back through the options "any" and "numempresa", and no
    // company is opened.
    if (NomesBuscar()) {
        fOpcions.fPosaValorOpcio(QStringLiteral("any"), fExercici);
        fOpcions.fPosaValorOpcio(QStringLiteral("numempresa"), numero);
        return tr_Acceptat;
    }
    GLOB()->ObraEmpresa(fExercici, numero, true, true);
    // The opening is judged by its connection. When there is none, whatever was opened is closed
    // again and the window stays for another choice.
    if (Context().ConnexioEmpresa().Connected())
        return tr_Acceptat;
    GLOB()->TancaFinestresDepenentsEmpresa();
    GLOB()->TancaEmpresa(true);
    return tr_Continua;
}

tM72SeleccioEmpresa::tResultat tM72SeleccioEmpresa::CreaEmpresaSeleccionada(const QString& parNumEscrit)
{
    const QString numero = parNumEscrit.trimmed();
    const QString exercici = fExercici.trimmed();
    if (numero.isEmpty() || exercici.isEmpty()) {
        Missatge(562);
        return tr_Continua;
    }
    // A listed company whose creation did not finish may be made again, once the user agrees
    // to lose what is left of it; any other listed company is refused.
    const int fila = BuscaFilaEmpresa(TexteAEnter(numero));
    if (fila >= 0) {
        const QString estat = EstatFila(fila).isEmpty() ? EstatActual(fila) : EstatFila(fila);
        // An empty state, one that could not be read, is refused here too: only a confirmed
        // unfinished creation may be replaced.
        if (estat != cEstatEmpresaNoAcabada) {
            Missatge(563);
            return tr_Continua;
        }
        if (!OnPregunta || !OnPregunta(TextCreacioNoAcabada(cTextTornaACrear, numero)))
            return tr_Continua;
    }
    const QString grup = GLOB()->DretsAcces ? GLOB()->DretsAcces->NomGrupAcces : QString();
    // The year is checked before the open company is closed: a refused year, or one that another
    // edition creates (the main window starts it or says why it cannot), leaves it open.
    const int any = TexteAEnter(exercici);
    if (GLOB()->Programa2() == u"TX") {
        if (any < 2016) {
            Missatge(575);
            return tr_Continua;
        }
        const int anyEdicio = TexteAEnter(GLOB()->RevisioProgramaAny());
        // With edition 2024 the current program creates 2024 and later years and passes 2023 on,
        // while the historic one creates 2024 alone.
        if ((GLOB()->EsProgramaHistoric && any != anyEdicio) || (!GLOB()->EsProgramaHistoric && any < anyEdicio)) {
            // The event is only queued, and the main window handles it once control is back in the
            // event loop. Qt owns and deletes a posted event, so it must be created with new.
            if (QObject* principal = GLOB()->FormulariPrincipal())
                QCoreApplication::postEvent(principal,
                                            new tM72Missatge(M72MSG_ObreEdicioExercici, any, TexteAEnter(numero)));
            return tr_Cancellat;
        }
    }
    if (!GLOB()->PotTancarEmpresa())
        return tr_Continua;
    // From here on the former company is closed, and the refusals below leave none open.
    GLOB()->TancaEmpresa(true);
    if (fila >= 0) {
        // Asked again: a creation that finished meanwhile is a company, and is never removed.
        if (EstatActual(fila) != cEstatEmpresaNoAcabada) {
            Missatge(563);
            return tr_Continua;
        }
        // Refused while another workstation has it open (its creation may still be running).
        if (!GLOB()->EsborraEmpresa(exercici, numero)) {
            Missatge(565);
            return tr_Continua;
        }
        EscriuEsborrada(numero, QString());
        fReixa.EsborraFiles(fila);
    }
    // The lambda holds references to this method's locals, so OnCreaEmpresaEnProces must have
    // finished running it before it returns.
    const auto crea = [&] { GLOB()->CreaEmpresa(FormataExercici(exercici), FormataNumEmpresa(numero), grup); };
    if (OnCreaEmpresaEnProces)
        OnCreaEmpresaEnProces(crea);
    else
        crea();
    return tr_Acceptat;
}

bool tM72SeleccioEmpresa::EsborraEmpresa(QString& parNumEscrit)
{
    int fila = -1;
    if (!parNumEscrit.trimmed().isEmpty()) {
        fila = BuscaFilaEmpresa(TexteAEnter(parNumEscrit));
        if (fila >= 0)
            fReixa.Posiciona(cColNumero, fila);
        else
            parNumEscrit.clear();
    }
    if (fila < 0)
        fila = fReixa.Row();
    if (fila < 0)
        return false;
    const QString numero = fReixa.Cells(cColNumero, fila).trimmed();
    const QString nom = fReixa.Cells(cColNom, fila).trimmed();
    if (numero.isEmpty() || fExercici.trimmed().isEmpty())
        return false;
    // Without a question handler nothing is deleted.
    if (!OnPregunta || !OnPregunta(Text(558).arg(numero, fExercici)))
        return false;
    // The open company has to be closed before its deletion. Both sides are compared in stored
    // form, so that "7" and "0007" are the same company.
    if (Context().Exercici() == FormataExercici(fExercici) && Context().NumEmpresa() == NumeroDeFila(numero)) {
        if (!GLOB()->PotTancarEmpresa())
            return false;
        GLOB()->TancaFinestresDepenentsEmpresa();
        GLOB()->TancaEmpresa(true);
    }
    // On refusal the row and the typed number stay as they are, though the company may already
    // have been closed above.
    if (!GLOB()->EsborraEmpresa(fExercici, numero)) {
        Missatge(565);
        return false;
    }
    EscriuEsborrada(numero, nom);
    fReixa.EsborraFiles(fila);
    parNumEscrit.clear();
    return true;
}

// ---- Drive of the company databases

QString DonaLletresUnitatsServidor(tM72DadesDeThread& parContext)
{
    // One character per drive. An empty answer or a failure gives "C", so the combo has at least
    // one item.
    try {
        parContext.ObraBDComu();
        const QString lletres = FirebirdServerFunctionsFor(parContext.ConnexioComu())->DriveLetters();
        return lletres.isEmpty() ? QStringLiteral("C") : lletres;
    } catch (const EM72Error&) {
        return QStringLiteral("C");
    }
}

QStringList ItemsUnitats(const QString& parLletres)
{
    QStringList items;
    // Only the part of the text before the first "|" is used: with "Disco" and the letters "CD"
    // the items are "Disco C:" and "Disco D:".
    for (const QChar lletra : parLletres)
        items << TextProgramaODefecte(573, QStringLiteral("Disco")).section(u'|', 0, 0) + u' ' + lletra + u':';
    return items;
}

tM72LisrDefArrayObjecteFormulari tM72SelRuta::DefineixPreguntes(tM72DadesDeThread* parThread)
{
    tM72DadesDeThread* context = parThread ? parThread : GLOB()->ThreadPrincipal.get();
    const QString lletres = DonaLletresUnitatsServidor(*context);
    const QString actual = context->DiscEmpresesFireBird();
    tM72DialegDefObjecteFormulari titol;
    titol.Tipus = tM72DialegDefTipusObjecteTitol;
    titol.Tag = 571;
    titol.Color = 0xEA7500;
    tM72DialegDefObjecteFormulari disc;
    disc.Tipus = tM72DialegDefTipusObjecteCombo;
    // ExecutaProces reads the answer under this same name, so both must change together.
    disc.Name = QStringLiteral("Disco_en_Servidor");
    // The label comes first and the items follow, as in "Disco$Disco C:$Disco D:". The values
    // below, "C$D", have no label and must keep the order of the items.
    disc.TexteLabelSenseTag = (QStringList{TextProgramaODefecte(572, QStringLiteral("Disco")).section(u'|', 0, 0)}
                               + ItemsUnitats(lletres))
                                  .join(u'$');
    QStringList valors;
    for (const QChar lletra : lletres)
        valors << QString(lletra);
    disc.ValorsResultatRadiooCombo = valors.join(u'$');
    // A current drive that the server does not list gives -1, which becomes the first item.
    disc.ItemIndexPredefinitRadiooCombo = std::max(0, int(lletres.indexOf(actual)));
    return {titol, disc};
}

void tM72SelRuta::ExecutaProces(tM72ParemetresProces& parParametres)
{
    tM72DadesDeThread& context = parParametres.Thread ? *parParametres.Thread : Context();
    const QString triada =
        parParametres.Opcions.fBuscaValorOpcio(QStringLiteral("Disco_en_Servidor")).toString().trimmed().toUpper();
    // The order of the tests matters: whether the company may be closed is asked only when a
    // different drive was really chosen.
    if (triada.isEmpty() || triada == context.DiscEmpresesFireBird() || !GLOB()->PotTancarEmpresa()) {
        parParametres.Resultat = rp_Cancelat;
        return;
    }
    GLOB()->TancaFinestresDepenentsEmpresa();
    GLOB()->TancaEmpresa(true);
    context.PosaDiscEmpresesFireBird(triada);
    // The drive is read back from the context, so the row stores the value the context holds and
    // not the text as typed.
    const bool gravat = ExecutaSQLAmbOpcions({QStringLiteral("UPDATE USUARIOS SET U_DISCEMP=:P1 WHERE U_CODIGO=:P2")},
                         DbParams({{QStringLiteral("P1"), context.DiscEmpresesFireBird()},
                                   {QStringLiteral("P2"), context.LUsuari()}}),
                         &context.ConnexioComu());
    // Raising here leaves the method before the result is set to rp_Ok.
    if (!gravat)
        throw EM72Error(QStringLiteral("No se ha podido guardar el disco de las empresas del usuario %1.").arg(context.LUsuari()));
    // Reads the user's values again, so it has to come after the update.
    context.fOmpleValorsTaulaUSU(context.LUsuari());
    parParametres.Resultat = rp_Ok;
}
