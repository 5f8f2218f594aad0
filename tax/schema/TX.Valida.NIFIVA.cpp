#include "TX.Valida.NIFIVA.h"

#include "M72.Defs.Funcions.h"
#include "TX.Defs.Paisos.h"
#include "TX.Valida.NIF.h"

#include <initializer_list>

using namespace txvalida;

namespace {

// The number after the country prefix was taken off, and what a correction needs.
struct Numero {
    QString Text;
    QString Control; // computed check when it differs from the typed one
    QString Lletra;  // fixed letter that is missing or wrong
};

bool Llargada(const QString& parText, std::initializer_list<int> parLlargades)
{
    for (int llargada : parLlargades)
        if (parText.size() == llargada)
            return true;
    return false;
}

// Weighted sum of the digits from parDesDe on, one weight per digit.
int SumaPesos(const QString& parText, int parDesDe, std::initializer_list<int> parPesos)
{
    int suma = 0;
    int posicio = parDesDe;
    for (int pes : parPesos)
        suma += pes * Dig(parText, posicio++);
    return suma;
}

QString DosDigits(int parValor)
{
    return QStringLiteral("%1").arg(parValor, 2, 10, QLatin1Char('0'));
}

// A check of digits is only right when it is made of digits: a letter would read as 0.
bool ControlIgual(const QString& parEscrit, const QString& parCalculat, bool parNumeric)
{
    if (parEscrit.trimmed().isEmpty())
        return false;
    if (!parNumeric)
        return parEscrit == parCalculat;
    return NomesDigits(parEscrit) && TexteAEnter(parEscrit) == TexteAEnter(parCalculat);
}

// Common outcome of a rule with a check: valid as typed, or the correction proposed.
bool ResolControl(Numero& parNumero, const QString& parEscrit, const QString& parCalculat, bool parNumeric,
                  const QString& parCorregit)
{
    if (ControlIgual(parEscrit, parCalculat, parNumeric))
        return true;
    parNumero.Control = parCalculat;
    parNumero.Text = parCorregit;
    return false;
}

bool ResolControlDigit(Numero& parNumero, int parPosicio, int parControl, const QString& parCos)
{
    const QString control = QString::number(parControl);
    return ResolControl(parNumero, parNumero.Text.mid(parPosicio - 1, 1), control, true, parCos + control);
}

bool ResolControlDosDigits(Numero& parNumero, int parPosicio, int parControl, const QString& parCos)
{
    const QString control = DosDigits(parControl);
    return ResolControl(parNumero, parNumero.Text.mid(parPosicio - 1, 2), control, true, parCos + control);
}

// A date of a personal number, whose year has two digits: every fourth one is a leap year,
// as from 2000 to 2099.
bool DataDosDigitsValida(int parDia, int parMes, int parAny)
{
    return parMes >= 1 && parMes <= 12 && parDia >= 1 && parDia <= DiesDelMes(parMes, 2000 + parAny);
}

// Year, month and day of the Czech and Slovak personal numbers; women's months add 50.
bool DataTxecaValida(int parAny, int parMes, int parDia)
{
    if (parMes > 12 && parMes < 51)
        return false;
    return DataDosDigitsValida(parDia, parMes > 50 ? parMes - 50 : parMes, parAny);
}

bool ReglaAT(Numero& n)
{
    const QString t = n.Text;
    if (!Llargada(t, {8, 9}) || !Digits(t, 2, 8))
        return false;
    const QString cos = t.mid(1, 7);
    int suma = Dig(cos, 1) + Dig(cos, 3) + Dig(cos, 5) + Dig(cos, 7);
    for (int p : {2, 4, 6})
        suma += SumaDigits(QString::number(2 * Dig(cos, p)));
    const int control = (10 - (suma + 4) % 10) % 10;
    const bool ambU = t[0] == u'U';
    if (!ambU)
        n.Lletra = QStringLiteral("U");
    const QString cosCorregit = QStringLiteral("U") + cos;
    if (!ResolControlDigit(n, 9, control, cosCorregit))
        return false;
    if (ambU)
        return true;
    n.Text = cosCorregit + QString::number(control);
    return false;
}

bool ReglaBE(Numero& n)
{
    const QString t = n.Text;
    if (!Llargada(t, {8, 9, 10}) || !Digits(t, 1, 8) || Dig(t, 2) < 2)
        return false;
    return ResolControlDosDigits(n, 9, 97 - Num(t, 1, 8) % 97, t.left(8));
}

bool ReglaBG(Numero& n)
{
    const QString t = n.Text;
    if (!Llargada(t, {9, 10}) || !Digits(t, 1, 9))
        return false;
    if ((Dig(t, 1) == 2 || Dig(t, 1) == 3) && Num(t, 2, 3) != 22)
        return false;
    const int r = SumaPesos(t, 1, {4, 3, 2, 7, 6, 5, 4, 3, 2}) % 11;
    if (r == 1)
        return false;
    return ResolControlDigit(n, 10, r == 0 ? 0 : 11 - r, t.left(9));
}

bool ReglaCY(Numero& n)
{
    static const int Substitut[10] = {1, 0, 5, 7, 9, 13, 15, 17, 19, 21};
    const QString t = n.Text;
    if (!Llargada(t, {8, 9}) || !Digits(t, 1, 8) || !QStringLiteral("013459").contains(t[0]))
        return false;
    int suma = 0;
    for (int p : {1, 3, 5, 7})
        suma += Substitut[Dig(t, p)];
    for (int p : {2, 4, 6, 8})
        suma += Dig(t, p);
    const QString lletra(QChar(65 + suma % 26));
    return ResolControl(n, t.mid(8, 1), lletra, false, t.left(8) + lletra);
}

int ControlOnze(int parSuma)
{
    const int control = 11 - parSuma % 11;
    return control == 10 ? 0 : control == 11 ? 1 : control;
}

bool ReglaCZ(Numero& n)
{
    const QString t = n.Text;
    if (Llargada(t, {7, 8}) && t[0] >= u'0' && t[0] <= u'8') {
        if (!Digits(t, 1, 7))
            return false;
        return ResolControlDigit(n, 8, ControlOnze(SumaPesos(t, 1, {8, 7, 6, 5, 4, 3, 2})), t.left(7));
    }
    if (t.size() == 9 && t[0] == u'6') {
        if (!Digits(t, 1, 8))
            return false;
        const int d = 11 - SumaPesos(t, 2, {8, 7, 6, 5, 4, 3, 2}) % 11;
        return ResolControlDigit(n, 9, 9 - d % 10, t.left(8));
    }
    if (t.size() == 9) {
        const int any = Num(t, 1, 2);
        return Digits(t, 1, 9) && !(any >= 54 && any <= 79)
            && DataTxecaValida(any, Num(t, 3, 4), Num(t, 5, 6));
    }
    if (t.size() == 10) {
        if (!Digits(t, 1, 10) || Num(t, 1, 2) < 54 || !DataTxecaValida(Num(t, 1, 2), Num(t, 3, 4), Num(t, 5, 6)))
            return false;
        int suma = 0;
        for (int p = 1; p <= 9; p += 2)
            suma += Num(t, p, p + 1);
        return suma % 11 == 0;
    }
    return false;
}

bool ReglaDE(Numero& n)
{
    const QString t = n.Text;
    if (!Llargada(t, {8, 9}) || !Digits(t, 1, 8) || Num(t, 1, 8) == 0)
        return false;
    const int control = 11 - PasMod11_10(t, 8);
    return ResolControlDigit(n, 9, control == 10 ? 0 : control, t.left(8));
}

bool ReglaDK(Numero& n)
{
    const QString t = n.Text;
    return t.size() == 8 && Digits(t, 1, 8) && t[0] != u'0'
        && SumaPesos(t, 1, {2, 7, 6, 5, 4, 3, 2, 1}) % 11 == 0;
}

bool ReglaEE(Numero& n)
{
    const QString t = n.Text;
    if (!Llargada(t, {8, 9}) || !Digits(t, 1, 8))
        return false;
    const int suma = SumaPesos(t, 1, {3, 7, 1, 3, 7, 1, 3, 7});
    return ResolControlDigit(n, 9, (10 - suma % 10) % 10, t.left(8));
}

bool ReglaFI(Numero& n)
{
    const QString t = n.Text;
    if (!Llargada(t, {7, 8}) || !Digits(t, 1, 7))
        return false;
    const int r = SumaPesos(t, 1, {7, 9, 10, 5, 8, 4, 2}) % 11;
    if (r == 1)
        return false;
    return ResolControlDigit(n, 8, r == 0 ? 0 : 11 - r, t.left(7));
}

// Value of a character of the new French key; -1 when it cannot stand there.
int ValorClauFrancesa(QChar c)
{
    if (EsDigitValidacio(c))
        return c.unicode() - u'0';
    if (c >= u'A' && c <= u'H')
        return 10 + (c.unicode() - u'A');
    if (c >= u'J' && c <= u'N')
        return 18 + (c.unicode() - u'J');
    if (c >= u'P' && c <= u'Z')
        return 23 + (c.unicode() - u'P');
    return -1;
}

bool ReglaFR(Numero& n)
{
    const QString t = n.Text;
    if (t.size() != 11 || !Digits(t, 3, 11) || Num(t, 3, 11) == 0)
        return false;
    const qint64 siren = Num(t, 3, 11);
    const QString sirenText = t.mid(2);
    if (EsDigitValidacio(t[0]) && EsDigitValidacio(t[1])) {
        const QString control = DosDigits(int((100 * siren + 12) % 97));
        if (control == t.left(2))
            return true;
        n.Control = control;
        n.Text = control + sirenText;
        return false;
    }
    const int c1 = ValorClauFrancesa(t[0]);
    const int c2 = ValorClauFrancesa(t[1]);
    if (c1 < 0 || c2 < 0 || (c1 < 10) == (c2 < 10))
        return false;
    const int s = c1 < 10 ? 24 * c1 + c2 - 10 : 34 * c1 + c2 - 100;
    return s % 11 == (siren + s / 11 + 1) % 11;
}

// The nine-digit British number: old modulus 97 or the newer one shifted by 55.
bool NouDigitsBritanicsValids(const QString& t)
{
    if (t.size() != 9 || !Digits(t, 1, 9))
        return false;
    const int cos = Num(t, 1, 7);
    if (!((cos >= 1 && cos <= 19999) || (cos >= 1000000 && cos <= 9999999)) || Num(t, 8, 9) > 96)
        return false;
    const int r = (SumaPesos(t, 1, {8, 7, 6, 5, 4, 3, 2}) + 10 * Dig(t, 8) + Dig(t, 9)) % 97;
    return r == 0 || ((r == 42 || r == 55) && Num(t, 1, 3) >= 100);
}

bool ReglaGB(Numero& n)
{
    const QString t = n.Text;
    if (t.size() == 5) {
        if (!Digits(t, 3, 5))
            return false;
        const int codi = Num(t, 3, 5);
        return (t.startsWith(QStringLiteral("GD")) && codi <= 499)
            || (t.startsWith(QStringLiteral("HA")) && codi >= 500);
    }
    if (t.size() == 9)
        return NouDigitsBritanicsValids(t);
    if (t.size() == 12)
        return Digits(t, 1, 12) && Num(t, 1, 3) <= 1 && NouDigitsBritanicsValids(t.mid(3));
    return false;
}

bool ReglaGR(Numero& n)
{
    const QString t = n.Text;
    if (t.size() != 9 || !Digits(t, 1, 8))
        return false;
    const int control = SumaPesos(t, 1, {256, 128, 64, 32, 16, 8, 4, 2}) % 11;
    return ResolControlDigit(n, 9, control == 10 ? 0 : control, t.left(8));
}

bool ReglaHR(Numero& n)
{
    const QString t = n.Text;
    if (!Llargada(t, {10, 11}) || !Digits(t, 1, 10))
        return false;
    return ResolControlDigit(n, 11, (11 - PasMod11_10(t, 10)) % 10, t.left(10));
}

bool ReglaHU(Numero& n)
{
    const QString t = n.Text;
    if (!Llargada(t, {7, 8}) || !Digits(t, 1, 7))
        return false;
    const int suma = SumaPesos(t, 1, {9, 7, 3, 1, 9, 7, 3});
    return ResolControlDigit(n, 8, (10 - suma % 10) % 10, t.left(7));
}

QString LletraIrlandesa(int parSuma)
{
    const int r = parSuma % 23;
    return QString(r == 0 ? QChar(u'W') : QChar(64 + r));
}

bool ReglaIE(Numero& n)
{
    const QString t = n.Text;
    if (!Llargada(t, {7, 8, 9}))
        return false;
    if (t.size() == 9)
        return true;
    if (!EsDigitValidacio(t[0]))
        return false;
    const bool formaAntiga = Dig(t, 1) >= 7 && ((t[1] >= u'A' && t[1] <= u'Z') || t[1] == u'+');
    if (formaAntiga) {
        if (!Digits(t, 3, 7))
            return false;
        const QString lletra = LletraIrlandesa(SumaPesos(t, 3, {7, 6, 5, 4, 3}) + 2 * Dig(t, 1));
        return ResolControl(n, t.mid(7, 1), lletra, false, t.left(7) + lletra);
    }
    if (!Digits(t, 1, 7) || Num(t, 1, 7) == 0)
        return false;
    const QString lletra = LletraIrlandesa(SumaPesos(t, 1, {8, 7, 6, 5, 4, 3, 2}));
    return ResolControl(n, t.mid(7, 1), lletra, false, t.left(7) + lletra);
}

bool ReglaIT(Numero& n)
{
    const QString t = n.Text;
    if (!Llargada(t, {10, 11}) || !Digits(t, 1, 10) || Num(t, 1, 7) == 0)
        return false;
    const int oficina = Num(t, 8, 10);
    if (!((oficina >= 1 && oficina <= 100) || oficina == 120 || oficina == 121))
        return false;
    int suma = 0;
    for (int p = 1; p <= 10; ++p)
        suma += p % 2 == 1 ? Dig(t, p) : RedueixDigitDoble(QString::number(2 * Dig(t, p)));
    return ResolControlDigit(n, 11, (10 - suma % 10) % 10, t.left(10));
}

int ControlLituania(const QString& t, std::initializer_list<int> parPesos, std::initializer_list<int> parPesosBis)
{
    int suma = SumaPesos(t, 1, parPesos);
    if (suma % 11 == 10)
        suma = SumaPesos(t, 1, parPesosBis);
    const int control = suma % 11;
    return control == 10 ? 0 : control;
}

bool ReglaLT(Numero& n)
{
    const QString t = n.Text;
    if (Llargada(t, {8, 9}) && t[7] == u'1') {
        if (!Digits(t, 1, 8))
            return false;
        const int control = ControlLituania(t, {1, 2, 3, 4, 5, 6, 7, 8}, {3, 4, 5, 6, 7, 8, 9, 1});
        return ResolControlDigit(n, 9, control, t.left(8));
    }
    if (!Llargada(t, {11, 12}) || !Digits(t, 1, 11) || t[10] != u'1')
        return false;
    const int control =
        ControlLituania(t, {1, 2, 3, 4, 5, 6, 7, 8, 9, 1, 2}, {3, 4, 5, 6, 7, 8, 9, 1, 2, 3, 4});
    return ResolControlDigit(n, 12, control, t.left(11));
}

bool ReglaLU(Numero& n)
{
    const QString t = n.Text;
    if (!Llargada(t, {6, 7, 8}) || !Digits(t, 1, 6) || Num(t, 1, 6) == 0)
        return false;
    return ResolControlDosDigits(n, 7, Num(t, 1, 6) % 89, t.left(6));
}

bool ReglaLV(Numero& n)
{
    const QString t = n.Text;
    if (t.isEmpty() || !EsDigitValidacio(t[0]))
        return false;
    if (Dig(t, 1) <= 3)
        return t.size() == 11 && Digits(t, 1, 11) && DataDosDigitsValida(Num(t, 1, 2), Num(t, 3, 4), Num(t, 5, 6));
    if (!Llargada(t, {10, 11}) || !Digits(t, 1, 10))
        return false;
    int suma = SumaPesos(t, 1, {9, 1, 4, 8, 3, 10, 2, 5, 7, 6});
    if (suma % 11 == 4 && Dig(t, 1) == 9)
        suma -= 45;
    const int r = suma % 11;
    const int control = r == 4 ? 0 : r < 4 ? 3 - r : 14 - r;
    return ResolControlDigit(n, 11, control, t.left(10));
}

bool ReglaMT(Numero& n)
{
    const QString t = n.Text;
    if (!Llargada(t, {6, 7, 8}) || !Digits(t, 1, 6) || Num(t, 1, 6) <= 100000)
        return false;
    const int suma = SumaPesos(t, 1, {3, 4, 6, 7, 8, 9});
    return ResolControlDosDigits(n, 7, 37 - suma % 37, t.left(6));
}

bool ReglaNL(Numero& n)
{
    const QString t = n.Text;
    if (t.size() != 12 || !Digits(t, 1, 8) || Num(t, 1, 8) == 0 || !Digits(t, 11, 12))
        return false;
    const int control = SumaPesos(t, 1, {9, 8, 7, 6, 5, 4, 3, 2}) % 11;
    if (control == 10)
        return false;
    const bool ambB = t[9] == u'B';
    if (!ambB)
        n.Lletra = QStringLiteral("B");
    const QString corregit = t.left(8) + QString::number(control) + u'B' + t.mid(10, 2);
    if (!ResolControl(n, t.mid(8, 1), QString::number(control), true, corregit))
        return false;
    if (ambB)
        return true;
    n.Text = corregit;
    return false;
}

bool ReglaPL(Numero& n)
{
    const QString t = n.Text;
    if (!Llargada(t, {9, 10}) || !Digits(t, 1, 9))
        return false;
    const int control = SumaPesos(t, 1, {6, 5, 7, 2, 3, 4, 5, 6, 7}) % 11;
    if (control == 10)
        return false;
    return ResolControlDigit(n, 10, control, t.left(9));
}

bool ReglaPT(Numero& n)
{
    const QString t = n.Text;
    if (!Llargada(t, {8, 9}) || !Digits(t, 1, 8))
        return false;
    const int r = SumaPesos(t, 1, {9, 8, 7, 6, 5, 4, 3, 2}) % 11;
    return ResolControlDigit(n, 9, r <= 1 ? 0 : 11 - r, t.left(8));
}

bool ReglaRO(Numero& n)
{
    const QString t = n.Text;
    if (Llargada(t, {12, 13}))
        return false;
    if (!Llargada(t, {9, 10}))
        return true;
    if (!Digits(t, 1, 9))
        return false;
    const int control = 10 * SumaPesos(t, 1, {7, 5, 3, 2, 1, 7, 5, 3, 2}) % 11;
    return ResolControlDigit(n, 10, control == 10 ? 0 : control, t.left(9));
}

bool ReglaSE(Numero& n)
{
    const QString t = n.Text;
    if (t.size() != 12 || !Digits(t, 1, 9) || !Digits(t, 11, 12) || Num(t, 11, 12) == 0)
        return false;
    int suma = 0;
    for (int p = 1; p <= 9; ++p)
        suma += p % 2 == 1 ? SumaDigits(QString::number(2 * Dig(t, p))) : Dig(t, p);
    const QString control = QString::number((10 - suma % 10) % 10);
    return ResolControl(n, t.mid(9, 1), control, true, t.left(9) + control + t.mid(10, 2));
}

bool ReglaSI(Numero& n)
{
    const QString t = n.Text;
    if (!Llargada(t, {7, 8}) || !Digits(t, 1, 7) || Num(t, 1, 7) <= 999999)
        return false;
    const int r = SumaPesos(t, 1, {8, 7, 6, 5, 4, 3, 2}) % 11;
    return ResolControlDigit(n, 8, r == 1 ? 0 : r == 0 ? 1 : 11 - r, t.left(7));
}

bool ReglaSK(Numero& n)
{
    const QString t = n.Text;
    if (t.left(2) == QStringLiteral("00")) {
        if (!Llargada(t, {9, 10}) || !Digits(t, 1, 9))
            return false;
        return ResolControlDigit(n, 10, ControlOnze(SumaPesos(t, 1, {8, 7, 6, 5, 4, 3, 2})), t.left(9));
    }
    return t.size() == 10 && Digits(t, 1, 10) && Num(t, 1, 2) >= 54
        && DataTxecaValida(Num(t, 1, 2), Num(t, 3, 4), Num(t, 5, 6));
}

using tRegla = bool (*)(Numero&);

struct ReglaPais {
    const char* Prefix;
    tRegla Regla;
};

constexpr ReglaPais Regles[] = {
    {"AT", ReglaAT}, {"BE", ReglaBE}, {"BG", ReglaBG}, {"CY", ReglaCY}, {"CZ", ReglaCZ},
    {"DE", ReglaDE}, {"DK", ReglaDK}, {"EE", ReglaEE}, {"FI", ReglaFI}, {"FR", ReglaFR},
    {"GB", ReglaGB}, {"GR", ReglaGR}, {"EL", ReglaGR}, {"HR", ReglaHR}, {"HU", ReglaHU},
    {"IE", ReglaIE}, {"IT", ReglaIT}, {"LT", ReglaLT}, {"LU", ReglaLU}, {"LV", ReglaLV},
    {"MT", ReglaMT}, {"NL", ReglaNL}, {"PL", ReglaPL}, {"PT", ReglaPT}, {"RO", ReglaRO},
    {"SE", ReglaSE}, {"SI", ReglaSI}, {"SK", ReglaSK},
};

bool AplicaReglaPais(const QString& parPais, bool parCompletar, Numero& parNumero)
{
    if (parPais.isEmpty() || parPais == QStringLiteral("ES")) {
        QString control;
        const bool valid = ValidaNIF(parNumero.Text, parCompletar, control);
        if (!control.isEmpty()) {
            parNumero.Text += control;
            parNumero.Control = control;
        }
        return valid;
    }
    for (const ReglaPais& regla : Regles)
        if (parPais == QLatin1String(regla.Prefix))
            return regla.Regla(parNumero);
    return true;
}

} // namespace

int RedueixDigitDoble(const QString& parNumero)
{
    const int numero = TexteAEnter(parNumero);
    return numero >= 10 ? numero - 9 : numero;
}

int SumaDigits(const QString& parTexte)
{
    int suma = 0;
    for (qsizetype i = 0; i < parTexte.size(); ++i)
        suma += TexteAEnter(parTexte.mid(i, 1));
    return suma;
}

int PasMod11_10(const QString& parTexte, int parDigits)
{
    int valor = 10;
    for (int i = 0; i < parDigits && i < parTexte.size(); ++i) {
        int s = (valor + TexteAEnter(parTexte.mid(i, 1))) % 10;
        if (s == 0)
            s = 10;
        valor = (2 * s) % 11;
    }
    return valor;
}

bool ValidaNIFIVA(QString& parNumero, const QString& parPais, bool parCompletar,
                  QString& parControlCorrecte, QString& parLletraCorrecta)
{
    const QString pais = MajusculesValidacio(parPais.trimmed());
    parNumero = MajusculesValidacio(parNumero.trimmed());
    parLletraCorrecta.clear();
    QString prefix;
    if (pais.size() == 2 && pais != QStringLiteral("ES") && parNumero.startsWith(pais)) {
        prefix = pais;
        parNumero = parNumero.mid(2).trimmed();
    }
    parControlCorrecte.clear();
    if (parNumero.startsWith(u'-'))
        return true;

    Numero numero{parNumero, {}, {}};
    const bool valid = AplicaReglaPais(pais, parCompletar, numero);
    parNumero = prefix + numero.Text;
    parControlCorrecte = numero.Control;
    parLletraCorrecta = numero.Lletra;
    return valid;
}

bool ValidaNIFIVAAmbAvis(const QString& parTexteAnterior, QString& parNumero, const QString& parPais,
                         int parTipusMissatge, const tTXPreguntaValidacio& parPregunta)
{
    if (parNumero.trimmed().isEmpty())
        return true;
    const QString pais = MajusculesValidacio(parPais.trimmed());
    const bool preguntes = parTipusMissatge == 1 || parTipusMissatge == 3;
    const bool avisValid = parTipusMissatge == 2 || parTipusMissatge == 3;
    QString nomPais;
    if ((preguntes || avisValid) && pais != QStringLiteral("ES"))
        if (const tTXPais* paisIVA = DonaPaisPrefixIVA(pais))
            nomPais = paisIVA->Nom.trimmed().toString();

    QString control;
    QString lletra;
    if (ValidaNIFIVA(parNumero, pais, false, control, lletra)) {
        if (avisValid) {
            const int num = nomPais.isEmpty() ? 6015 : 6024;
            const QString texte = nomPais.isEmpty() ? TexteValidacio(num) : TexteValidacio(num).arg(nomPais);
            PreguntaValidacio(parPregunta, {texte, TitolValidacio(), num, 2, 4, 2});
        }
        return true;
    }
    if (!preguntes)
        return false;

    int num;
    QString texte;
    if (!lletra.isEmpty() && !control.isEmpty()) {
        num = 6027;
        texte = TexteValidacio(num).arg(nomPais, lletra, control) + TexteValidacio(6016);
    } else if (!lletra.isEmpty()) {
        num = 6026;
        texte = TexteValidacio(num).arg(nomPais, lletra) + TexteValidacio(6016);
    } else if (!control.isEmpty()) {
        num = nomPais.isEmpty() ? 6000 : 6028;
        texte = (nomPais.isEmpty() ? TexteValidacio(num).arg(control) : TexteValidacio(num).arg(nomPais, control))
              + "\r\n" + TexteValidacio(6016);
    } else {
        num = nomPais.isEmpty() ? 6017 : 6025;
        texte = (nomPais.isEmpty() ? TexteValidacio(num) : TexteValidacio(num).arg(nomPais)) + TexteValidacio(6016);
    }
    const bool si = PreguntaValidacio(parPregunta, {texte, TitolValidacio(), num, 0, 3, 0}) == mrTXSi;
    const bool senseCorreccio = lletra.isEmpty() && control.isEmpty();
    if (si && senseCorreccio)
        return false;
    if (!si)
        parNumero = parTexteAnterior;
    return true;
}
