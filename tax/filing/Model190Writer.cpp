#include "Model190Writer.h"

#include "DbRowView.h"
#include "FilingRecordHelpers.h"
#include "InformativeReturnHead.h"
#include "M72.Defs.Funcions.h"
#include "M72.Defs.Errors.h"
#include "Model190PayeeBytes.h"
#include "Model190PayeeTableRow.h"
#include "PY.Calcul190.h"
#include "SelfAssessmentFrame.h"

#include <QBuffer>

#include <array>
#include <memory>
#include <optional>

namespace {

// The records go to the device in pieces of about this size.
constexpr qsizetype cPeca = 64 * 1024;
constexpr qsizetype cPerceptorsPerPeca = cPeca / Model190PayeeBytes::cMida + 1;

QString Alternativa(const tTXFilaTelematic& f, const char* parFiscal, const char* parGeneral)
{
    const QString fiscal = f.Text(QLatin1String(parFiscal));
    return fiscal.trimmed().isEmpty() ? f.Text(QLatin1String(parGeneral)) : fiscal;
}

tPYTipusCampsFitxerEmpresa Declarant(const tTXFilaTelematic& f)
{
    tPYTipusCampsFitxerEmpresa e;
    // The legal name, as every other model files it; the trade name when there is none.
    e.E_NOMBRE = Alternativa(f, "E_NOM_FIS", "E_NOMBRE");
    e.E_NIF = f.Text(QStringLiteral("E_NIF"));
    e.E_TELEFONO = f.Text(QStringLiteral("E_TELEFONO"));
    e.E_REPNOMBR = f.Text(QStringLiteral("E_REPNOMBR"));
    e.E_REPCARGO = f.Text(QStringLiteral("E_CAR_REP"));
    e.E_DOMICILI = Alternativa(f, "E_DOM_FIS", "E_DOMICIL");
    e.E_LOCALIDA = Alternativa(f, "E_LOC_FIS", "E_LOCALID");
    e.E_E_MAIL = f.Text(QStringLiteral("E_E_MAIL"));
    e.E_CL_ADM = f.Text(QStringLiteral("E_ADM_FIS"));
    return e;
}

// A row of the payroll layout as its memory table would give it back: the values of its
// fields in their positions, whole numbers as qint64, NULL for a field not set.
class FilaLayout {
public:
    explicit FilaLayout(const std::shared_ptr<tTXFilaTelematic::Noms>& parNoms)
        : fFila(parNoms, QVariantList(parNoms->size()))
    {
    }
    void Posa(const QString& parCamp, const QVariant& parValor)
    {
        const int i = fFila.IndexNoms()->Posicio(parCamp);
        if (i < 0)
            throw EM72DefinicioBD(QStringLiteral("Campo %1 no encontrado").arg(parCamp));
        fFila.PosaA(i, parValor);
    }
    void Posa(const QString& parCamp, int parValor) { Posa(parCamp, QVariant(qint64(parValor))); }
    void Posa(const QString& parCamp, qint64 parValor) { Posa(parCamp, QVariant(parValor)); }
    void Posa(const QString& parCamp, const QString& parValor) { Posa(parCamp, QVariant(parValor)); }
    const tTXFilaTelematic& Fila() const { return fFila; }

private:
    tTXFilaTelematic fFila;
};

// The current row of a view as a row of values holds it, made only when asked, once a row.
class FilaDeVista {
public:
    FilaDeVista(const DbRowView& parVista, std::shared_ptr<tTXFilaTelematic::Noms> parNoms)
        : fVista(parVista), fNoms(std::move(parNoms))
    {
    }
    // The view moved to its next row.
    void Oblida() { fFeta = false; }
    bool Feta() const { return fFeta; }
    const tTXFilaTelematic& Fila()
    {
        if (!fFeta) {
            QVariantList valors;
            valors.reserve(fVista.Count());
            for (int i = 0; i < fVista.Count(); ++i)
                valors.append(fVista.Value(i));
            fFila = tTXFilaTelematic(fNoms, std::move(valors));
            fFeta = true;
        }
        return fFila;
    }

private:
    const DbRowView& fVista;
    std::shared_ptr<tTXFilaTelematic::Noms> fNoms;
    tTXFilaTelematic fFila;
    bool fFeta = false;
};

tTXFilaTelematic Capcalera(const std::shared_ptr<tTXFilaTelematic::Noms>& parNoms, const tTXFilaTelematic& f)
{
    FilaLayout t(parNoms);
    t.Posa(QStringLiteral("L_NIFEMP"), f.Text(QStringLiteral("E_NIF")));
    t.Posa(QStringLiteral("L_NUMEMP"), f.Enter(QStringLiteral("E_NUMERO")));
    if (f.Enter(QStringLiteral("D_NUM_DEC")) >= 1) {
        t.Posa(QStringLiteral("L_COM_SUS"), f.Text(QStringLiteral("D_COM_SUS")));
        // Whole: the writer refuses an identifier longer than its 13 positions.
        t.Posa(QStringLiteral("L_DECSUST"), f.Text(QStringLiteral("D_REF_COMP")).trimmed());
    }
    t.Posa(QStringLiteral("L_NUMPERC"), f.Enter(QStringLiteral("D_001")));
    t.Posa(QStringLiteral("L_SUMAPERC"), f.Import(QStringLiteral("D_002")).toVariant());
    t.Posa(QStringLiteral("L_RET_PERC"), f.Import(QStringLiteral("D_003")).toVariant());
    t.Posa(QStringLiteral("L_NUMENTI"), 0);
    t.Posa(QStringLiteral("L_NUMPERT"), 0);
    return t.Fila();
}

}  // namespace

QByteArray tTXT190::ConstrueixDeclaracio(const tTXFilaTelematic& parFila, const QString& parPeriode,
                                         bool parEsPerPredeclaracio) const
{
    QBuffer registres;
    registres.open(QIODevice::WriteOnly);
    EscriuDeclaracio(parFila, parPeriode, parEsPerPredeclaracio, registres);
    return registres.data();
}

bool tTXT190::EscriuDeclaracio(const tTXFilaTelematic& parFila, const QString& parPeriode, bool,
                               QIODevice& parDesti) const
{
    // Held whole in the layout: a declarant NIF the record cannot carry is refused there. The
    // name is checked against the code page under the field it comes from.
    const tPYTipusCampsFitxerEmpresa declarant = Declarant(parFila);
    tTXRegistreTelematic comprovacio(EmpresaTelematic(parFila));
    comprovacio.Registre(QStringLiteral("del registro de tipo 1 (declarante)"));
    for (const char* camp : {"E_NOM_FIS", "E_NOMBRE"})
        comprovacio.ComprovaCodePage(QLatin1String(camp), parFila.Text(QLatin1String(camp)));
    // The rows go to the payroll layout's writer as its tables would give them back; nothing
    // else reads those tables here. Each payee row becomes its layout row, and its record, as
    // it is read; the layout row is made again in the same place for the next one.
    Model190RecordBuilder registres(declarant);
    registres.Reserva(cPerceptorsPerPeca + 1);
    // The declarant's record carries the return's own totals, known before its payees: the
    // records go to the device as they are made, a piece at a time.
    registres.Declarant(Capcalera(tPYCalcul190::NomsCapcaleres(), parFila));
    bool escrits = true;
    const auto escriuFets = [&] {
        const QByteArrayView fets = registres.Fets();
        escrits = parDesti.write(fets.data(), fets.size()) == fets.size();
        registres.OblidaFets();
    };
    // Each payee row becomes its record as it is read: as bytes straight from the query's row when
    // it is plain ASCII, else through the fields the layout's row would hold, from the row's
    // values made for it alone.
    const QString nifDeclarant = parFila.Text(QStringLiteral("E_NIF"));
    const auto consulta = ObreLiniesInformativa(QStringLiteral("TX190A"), parFila, parPeriode,
                                                QStringLiteral("R_NIF_DEC,R_CLAVE,R_SUBCLAVE,R_EJER_DEV"));
    const std::shared_ptr<tTXFilaTelematic::Noms> noms = tTXFilaTelematic::NomsDeQuery(*consulta);
    const std::unique_ptr<PerceptorDeTaula190> perceptor = PerceptorDeTaula190::Crea(noms.get(), nifDeclarant);
    const Model190PayeeBytes bytes(noms.get(), registres.CapcaleraPerceptor());
    const std::unique_ptr<DbRowView> vista = DbRowView::Of(*consulta);
    FilaDeVista valors(*vista, noms);
    std::array<char, Model190PayeeBytes::cMida> registre{};
    bool mesPerceptors = true;
    while (vista->Next()) {
        valors.Oblida();
        // A refused payee or a failed write ends the return: the rows left are not read.
        if (!mesPerceptors || !escrits)
            break;
        const std::optional<bool> zero = bytes.TotZero(*vista);
        if (zero ? *zero : perceptor->TotZero(valors.Fila()))
            continue;
        if ((!valors.Feta() && bytes.Escriu(*vista, registre.data())) || bytes.Escriu(valors.Fila(), registre.data())) {
            registres.AfegeixPerceptor(QByteArrayView(registre.data(), registre.size()));
        } else {
            perceptor->Posa(valors.Fila());
            mesPerceptors = registres.Perceptor(*perceptor);
        }
        if (registres.Fets().size() >= cPeca)
            escriuFets();
    }
    if (escrits)
        escriuFets();
    return escrits;
}
