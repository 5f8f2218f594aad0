/*
 * Gives report and field code its answers about the current company, the worker record and Social
 * Security numbers. The letterhead routine puts one text variable into the evaluator it is handed,
 * and the control-digit check may rewrite the caller's text after asking the user. The agreement
 * and accumulation-period lookups first see whether their table already stands on the wanted
 * record and seek only if not, so they leave it moved for whoever uses it next.
 */
#include "PYVAR.Rutines.h"

#include "Avaluador.h"
#include "M61TAULA.h"
#include "M61VGLOB.h"
#include "OldMessages.h"
#include "OldUtilities.h"
#include "PYVAR.h"
#include "TableList.h"
#include "ValorAval.h"

#include <cmath>

namespace {

constexpr int kTextDigitsIncorrectes = 33489;
constexpr int kTextDigitsCorrectes = 33490;
constexpr int kTextTitolAtencio = 179;

// The whole code must match exactly, case included.
bool TeCodiCotitzacio(TM61Taula& parTreballador, QLatin1String parCodi)
{
    return parTreballador.FieldByName(QStringLiteral("T_CO_COTIZ")).AsString() == parCodi;
}

}  // namespace

void PosaVariablesMembretePY(const QString& parNomComponentInforme, TAvaluadorBasic& parAvaluador)
{
    const QString variable = QStringLiteral("TITULO_MEMBRETE");
    if (parNomComponentInforme.startsWith(QLatin1String("M61RTFM"))) {
        // A table object of its own is opened here, so the seek does not go through the company
        // table held by M61GLOB.
        TM61Taula empreses;
        ObreTaula(empreses, kSlotPYEMP);
        BuscaRegistre(empreses, QStringLiteral("TAG1"), {QStringLiteral("E_NUMERO")}, {QString::number(M61GLOB->NumeroEmpresa)});
        parAvaluador.DefineixVariable(variable, TValorAval::Text(empreses.FieldByName(QStringLiteral("E_NOMBRE")).AsString()));
        return;
    }
    TM61Taula& empresa = M61GLOB->TaulaEmpresa();
    // With no company settings open the variable is left as it was, not set to an empty text.
    if (empresa.Active())
        parAvaluador.DefineixVariable(variable, TValorAval::Text(empresa.FieldByName(QStringLiteral("I_EMPRESA")).AsString()));
}

long double ResiduDivisio(long double parDividend, long double parDivisor)
{
    // The quotient is cut towards zero, so the remainder takes the dividend's sign: 100 by 97
    // gives 3, -100 gives -3. The divisor must not be 0.
    return parDividend - parDivisor * std::trunc(parDividend / parDivisor);
}

bool ValidaDigitsControlSS(QString& parText, int parAmplada, bool parConfirma, bool parPregunta)
{
    if (m61::TreuEspais(parText).isEmpty())
        return true;
    QString text = parText;
    // The control digits are taken from the right end, so padding blanks have to go first.
    while (text.endsWith(' '))
        text.chop(1);
    // Kept before the 0 is dropped below, so that a corrected number is written back with it.
    const QString cos = text.left(text.size() - 2);
    // The province's two digits are followed by a 0 that the control leaves out.
    if (text.size() > 2 && text.at(2) == '0')
        text = text.left(2) + text.mid(3);
    const long double control = m61::TexteAReal(text.right(2));
    // For "280123456742" the third digit 0 is dropped, leaving 281234567 and control 42; 281234567
    // - 97 x 2899325 = 42, so the number is valid.
    const long double esperat = ResiduDivisio(m61::TexteAReal(text.left(text.size() - 2)), 97);
    if (control == esperat) {
        if (parConfirma && parPregunta)
            MostraMissatgeIdiomaM61(kTextDigitsCorrectes, m61Informacio, m61b::Ok, 0, kTextTitolAtencio);
        return true;
    }
    if (!parPregunta)
        return false;
    if (MostraMissatgeIdiomaM61(kTextDigitsIncorrectes, m61Confirmacio, m61b::Si | m61b::No, 0, kTextTitolAtencio) != m61r::Si)
        return true;
    // A remainder below 10 is written with a leading 0, 5 as "05", because the control is always
    // read as two characters.
    parText = m61::OmpleDreta(cos + QStringLiteral("%1").arg(qint64(esperat), 2, 10, QLatin1Char('0')), parAmplada);
    return false;
}

QString TPYFVAR::DonaPeriodeAcumulacio() const
{
    TM61Taula& periodes = DonaTaulaFitxer(kSlotPYACU);
    // The period belongs to the user's letter. A user without a PYACU record gets an empty text,
    // which callers can tell from a period, since that is padded to two characters.
    const QString lletra(M61GLOB->LletraUsuari);
    if (periodes.Eof() || periodes.FieldByName(QStringLiteral("A_CODIGO")).AsString() != lletra) {
        if (!BuscaRegistre(periodes, QStringLiteral("TAG1"), {QStringLiteral("A_CODIGO")}, {lletra}))
            return QString();
    }
    return m61::OmpleEsquerra(periodes.FieldByName(QStringLiteral("A_PERIODO")).AsString(), 2);
}

void BuscaConveniColectiuTreballador(TM61Taula& parConvenis, TM61Taula& parTreballador)
{
    const qint64 conveni = parTreballador.FieldByName(QStringLiteral("T_NUMCON")).AsInteger();
    // The "C" must be compared too, because PYCON also holds "E" records, whose number is a
    // company's and may equal an agreement's.
    if (!parConvenis.Eof() && parConvenis.FieldByName(QStringLiteral("C_CLAVE")).AsString() == QLatin1String("C")
        && parConvenis.FieldByName(QStringLiteral("C_NUMERO")).AsInteger() == conveni)
        return;
    BuscaRegistre(parConvenis, QStringLiteral("TAG1"), {QStringLiteral("C_CLAVE"), QStringLiteral("C_NUMERO")},
                  {QStringLiteral("C"), QString::number(conveni)});
}

bool EsCodiCotitzacioY(TM61Taula& parTreballador) { return TeCodiCotitzacio(parTreballador, QLatin1String("Y")); }
bool EsCodiCotitzacioZ(TM61Taula& parTreballador) { return TeCodiCotitzacio(parTreballador, QLatin1String("Z")); }
bool EsCodiCotitzacioJ(TM61Taula& parTreballador) { return TeCodiCotitzacio(parTreballador, QLatin1String("J")); }
bool EsCodiCotitzacioB(TM61Taula& parTreballador) { return TeCodiCotitzacio(parTreballador, QLatin1String("B")); }
