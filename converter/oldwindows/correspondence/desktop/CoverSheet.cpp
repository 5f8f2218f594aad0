// Fax and letter cover sheets through "M61FAXCS" and "M61CARCS".

#include "CoverSheet.h"

#include "M61IMTH.h"
#include "MessageReport.h"
#include "PrintQueueFiles.h"
#include "SpoolEmail.h"

#include "DataServer.h"
#include "INFORME3.h"
#include "Informe.h"
#include "M61PRNDL.Regles.h"
#include "M61VGLOB.h"
#include "Rtf.h"

#include <QDir>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTextDocument>

namespace {

// The positions of the list that ParametresCaratula builds, so both must keep the same order.
// Readers use value(), which gives an empty string for a position the list lacks.
enum TParametreCaratula {
    kCaratulaTipus = 0,
    kCaratulaEmpresa,
    kCaratulaPersona,
    kCaratulaFax,
    kCaratulaReferencia,
    kCaratulaCos,
    kCaratulaAssumpte,
    kCaratulaData,
    kCaratulaHora,
    kCaratulaDomicili,
    kCaratulaLocalitat,
    kCaratulaPais,
    kCaratulaIdioma,
};

// The body of the cover laid out on the pages of its kind, and the page being drawn.
struct TVariable {
    // Declared before the pages made from it: members are destroyed in reverse order, so the pages
    // go first.
    QTextDocument Document;
    std::unique_ptr<TPaginesRTF> Pagines;
    // -1 while no body page is current, which is the state before the first record and after the
    // last one.
    int Pagina = -1;
};

void PosaTextCaratula(TInforme& parInforme, const char* parNom, const QString& parValor)
{
    parInforme.PosaVariableInforme(QLatin1String(parNom), TValorAval::Text(parValor));
}

// The preparation: the report's language, the body, the variables and, for a fax, C_NUMHOJAS.
// The request's language (1 Spanish, 2 Catalan) becomes the report's; an empty or non-numeric
// one leaves the report's own.
void PosaIdiomaCaratula(TInforme& parInforme, const QStringList& parParametres)
{
    bool numeric = false;
    const int idioma = parParametres.value(kCaratulaIdioma).trimmed().toInt(&numeric);
    // The request counts languages from 1 and the report from 0, so "2" sets 1; "0" is passed over
    // just as text that is no number.
    if (numeric && idioma != 0)
        parInforme.Setidioma(idioma - 1);
}

void PreparaCaratula(TVariable& parVariable, TInforme& parInforme, const QStringList& parParametres)
{
    PosaIdiomaCaratula(parInforme, parParametres);
    const bool fax = parParametres.value(kCaratulaTipus) == u"F";
    // The body goes to the RTF reader as Latin-1 bytes. The document has to be filled before the
    // next line lays it out on fax or letter pages.
    rtf::Read(parParametres.value(kCaratulaCos).toLatin1(), parVariable.Document);
    parVariable.Pagines = std::make_unique<TPaginesRTF>(parVariable.Document, fax ? kPaginaRTFFax : kPaginaRTFCarta);
    PosaTextCaratula(parInforme, "TXTLINEA", QString());
    PosaTextCaratula(parInforme, "C_FECHA", parParametres.value(kCaratulaData));
    PosaTextCaratula(parInforme, "C_HORA", parParametres.value(kCaratulaHora));
    PosaTextCaratula(parInforme, "C_USUARIO", M61GLOB ? M61GLOB->NomUsuari : QString());
    PosaTextCaratula(parInforme, "C_REF", parParametres.value(kCaratulaReferencia));
    PosaTextCaratula(parInforme, "C_EMPRESA", parParametres.value(kCaratulaEmpresa));
    PosaTextCaratula(parInforme, "C_PERSONA", parParametres.value(kCaratulaPersona));
    PosaTextCaratula(parInforme, "C_ASUNTO", parParametres.value(kCaratulaAssumpte));
    if (fax) {
        TAvaluadorBasic& avaluador = parInforme.AvaluadorPropi();
        // Registered only when the evaluator does not know the name yet. The function asks for the
        // page count when it is evaluated, through a plain pointer to pages that parVariable still
        // owns.
        if (!avaluador.Identificadors().Busca(QStringLiteral("C_NUMHOJAS"))) {
            TPaginesRTF* pagines = parVariable.Pagines.get();
            auto funcio = std::make_unique<TNumHojasFunc>([pagines] { return pagines->NombrePagines(); });
            // The identifier is registered before its ownership is handed over, because funcio is
            // null after the move.
            avaluador.Identificadors().Afegeix(QStringLiteral("C_NUMHOJAS"), funcio.get());
            avaluador.AdoptaIdentificador(std::move(funcio));
        }
    } else {
        PosaTextCaratula(parInforme, "C_DOMICILIO", parParametres.value(kCaratulaDomicili));
        PosaTextCaratula(parInforme, "C_LOCALIDAD", parParametres.value(kCaratulaLocalitat));
        PosaTextCaratula(parInforme, "C_NOM_PAIS", parParametres.value(kCaratulaPais));
    }
}

}  // namespace

// The values follow the order of TParametreCaratula. Any medium but the letter gives "F"; 5 March
// 2024 at 9:07 becomes "05/03/24" and "09:07".
QStringList ParametresCaratula(const tM61EnvDadesSpooler& parDades)
{
    const bool carta = parDades.Medi == kMediCarta;
    return {carta ? QStringLiteral("C") : QStringLiteral("F"),
            parDades.Empresa,
            parDades.Persona,
            parDades.Fax,
            parDades.Referencia,
            parDades.Cos,
            parDades.Assumpte,
            parDades.DataHora.toString(QStringLiteral("dd/MM/yy")),
            parDades.DataHora.toString(QStringLiteral("HH:mm")),
            parDades.Domicili,
            parDades.Localitat,
            parDades.Pais,
            QString::number(parDades.Idioma)};
}

// Counts the files present at the moment of the call. With 2 body pages and files ending in .C01,
// .A and .TMP beside the base name, the .TMP is passed over and the result is 4.
int DonaNumeroFullsFax(int parPaginesCos)
{
    const QFileInfo base(CamiLocal(DonaNomTemporalCua()));
    int peces = 0;
    for (const QFileInfo& fitxer :
         QDir(base.path()).entryInfoList({base.fileName() + QStringLiteral(".*")}, QDir::Files | QDir::CaseSensitive)) {
        const QString extensio = fitxer.suffix().toUpper();
        if (extensio != u"TMP" && extensio != u"ADJ")
            ++peces;
    }
    return parPaginesCos + peces;
}

TNumHojasFunc::TNumHojasFunc(std::function<int()> parPaginesCos) : fPaginesCos(std::move(parPaginesCos))
{
    Nom = QStringLiteral("C_NUMHOJAS");
}

void TNumHojasFunc::DonaValor(TValorAval& parValor)
{
    // Reads the directory again at each evaluation; without a page function the body counts as 0
    // pages.
    parValor = TValorAval::Enter(DonaNumeroFullsFax(fPaginesCos ? fPaginesCos() : 0));
}

// Three callbacks share one TVariable: the preparation lays out the body and hooks the drawing of
// the detail section, the record step moves Pagina, and the hook draws that page. The final
// callback unhooks it.
void ImprimeixCaratula(const tM61EnvDadesSpooler& parDades)
{
    // Copies of the two globals, which the guard puts back however the function is left.
    const TW14ConfiguracioImpressora configuracio = ConfiguracioImpressoraM61();
    const bool marcaFax = MarcaFaxImpressora;
    const auto restaura = qScopeGuard([configuracio, marcaFax] {
        ConfiguracioImpressoraM61() = configuracio;
        MarcaFaxImpressora = marcaFax;
    });
    const bool carta = parDades.Medi == kMediCarta;
    if (!carta)
        MarcaFaxImpressora = true;
    const QStringList parametres = ParametresCaratula(parDades);
    auto variable = std::make_shared<TVariable>();
    const TM61OnPrepara prepara = [variable, parametres](DadesTreball& parTreball) {
        TInforme& informe = *parTreball.Informe->DonaInforme();
        PreparaCaratula(*variable, informe, parametres);
        TPlanaDisseny* detall = informe.Plana(informe.Detall);
        // The handler holds a plain pointer, so it must not be called once the callbacks that own
        // the variable are gone; the final callback takes it off the report.
        TVariable* v = variable.get();
        informe.OnImprimeixSeccio = [v, detall](TInforme&, TPlanaDisseny& parPlana, TCanvasInforme* parCanvas,
                                                qint32 parX, qint32 parY) {
            // The handler gets other sections too, and possibly no canvas, so it draws just in the
            // detail section while a body page is current.
            if (parCanvas && &parPlana == detall && v->Pagina >= 0)
                v->Pagines->DibuixaPagina(v->Pagina, parCanvas->Dispositiu(), parCanvas->Punt(parX, parY));
        };
        return false;
    };
    // Acts as the data source, one record per body page. With 3 pages Pagina goes 0, 1, 2 and then
    // -1, and SaltPlana is true, true, false and false. The first record is given without asking
    // for the page count.
    const TM61OnSeguent seguent = [variable, parametres](DadesTreball& parTreball, TOperacioNext parOperacio) {
        TVariable& v = *variable;
        TInforme& informe = *parTreball.Informe->DonaInforme();
        if (parOperacio == TOperacioNext::toFirst) {
            v.Pagina = 0;
            // The run puts the printer's language on the report after the preparation; the
            // first record comes before the pages are made.
            PosaIdiomaCaratula(informe, parametres);
        }
        else if (v.Pagina >= 0)
            v.Pagina = v.Pagina + 1 < v.Pagines->NombrePagines() ? v.Pagina + 1 : -1;
        // Each body page is a cover page of its own.
        informe.Plana(informe.Detall)->SaltPlana = v.Pagina >= 0 && v.Pagina + 1 < v.Pagines->NombrePagines();
        // True tells the run that there are no more records.
        return v.Pagina < 0;
    };
    const TM61OnFinal final = [](DadesTreball& parTreball) {
        if (parTreball.Informe && parTreball.Informe->InformeCarregat())
            parTreball.Informe->InformeCarregat()->OnImprimeixSeccio = nullptr;
        return false;
    };
    // The run has to be over when this returns, because the guard then restores the printer
    // globals.
    ExecutaLlistat(false, kLlistatPaginesFax, carta ? QStringLiteral("M61CARCS") : QStringLiteral("M61FAXCS"), 0, {}, {},
                   parametres, prepara, final, seguent);
}
