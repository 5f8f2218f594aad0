// The 2017 edition's text libraries are the 2018 ones with the texts that move in 2017 put in
// their places. This tool writes the 2017 fragment of a language and merges it over the 2018
// fragments at build time.
//
//   Textos2017 genera <2018 text folder> <2017 fragment to write>
//     The withholding code lists at their 2017 numbers and the captions of the 2017 fields at
//     2017 numbers, each taken by field name from its 2018 caption; a field 2018 lacks gets the
//     caption of its kind (a box: the table's box caption with its number; a form version: the
//     table's form-version caption). Only numbers whose text changes are written.
//   Textos2017 fusiona <merged fragment to write> <2017 fragment> <2018 fragments...>
//     Every 2018 entry whose number the 2017 fragment does not give, then the 2017 entries.

#include "SII.Defs.Varini.h"
#include "TX.Defs.VarIni.h"
#include "TX.Defs.VarIni2017.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QTextStream>

#include <cstdio>

namespace {

using tTextos = QMap<int, QString>;

bool LlegeixFragment(const QString& parFitxer, tTextos& parTextos)
{
    QFile fitxer(parFitxer);
    if (!fitxer.open(QIODevice::ReadOnly))
        return false;
    for (const QByteArray& linia : fitxer.readAll().split('\n')) {
        QString text = QString::fromUtf8(linia);
        if (text.endsWith(u'\r'))
            text.chop(1);
        if (text.startsWith(QChar(0xFEFF)))
            text.remove(0, 1);
        const int tab = text.indexOf(u'\t');
        if (text.isEmpty() || text.startsWith(u'#') || tab < 0)
            continue;
        parTextos.insert(text.left(tab).toInt(), text.mid(tab + 1));
    }
    return true;
}

// The withholding lists of 2017: 25 subkeys of key L (their codes), then the model 193 subkey
// lists and model 180's modalities three numbers below their 2018 places.
void LlistesRetencions(const tTextos& parTextos2018, tTextos& parTextos2017)
{
    for (int subclau = 1; subclau <= 25; ++subclau)
        parTextos2017.insert(10481 + subclau, QStringLiteral("%1").arg(subclau, 2, 10, QLatin1Char('0')));
    for (int numero = 10507; numero <= 10550; ++numero)
        if (parTextos2018.value(numero + 3) != parTextos2018.value(numero))
            parTextos2017.insert(numero, parTextos2018.value(numero + 3));
}

// The caption a field of 2017 that 2018 lacks takes after its kind.
QString TitolSegonsNom(const QString& parCamp, const tM72DefTaula& parTaula2018, const tTextos& parTextos2018)
{
    const tM72DefinicioCamps& camps = *parTaula2018.DefCamps;
    auto titol2018 = [&](int parPosicio) { return parTextos2018.value(parTaula2018.TitolFitxeriCamps + parPosicio + 1); };
    if (parCamp.startsWith(QLatin1String("D_VER"))) {
        for (int i = 0; i < camps.Count(); ++i)
            if (camps[i]->NomCamp.startsWith(QLatin1String("D_VER")))
                return titol2018(i);
        return {};
    }
    static const QRegularExpression casella(QStringLiteral("^D_(\\d{3})$"));
    const QRegularExpressionMatch numero = casella.match(parCamp);
    if (!numero.hasMatch())
        return {};
    for (int i = 0; i < camps.Count(); ++i) {
        const QRegularExpressionMatch altra = casella.match(camps[i]->NomCamp);
        const QString titol = titol2018(i);
        if (altra.hasMatch() && titol.endsWith(QLatin1Char(' ') + altra.captured(1)))
            return titol.left(titol.size() - 3) + numero.captured(1);
    }
    return {};
}

// The field whose caption a number is: where the ranges of two tables meet, the field of the table
// whose title is nearest below the number (a list's own rows caption its fields).
using tPropietaris = QMap<int, std::pair<const tM72DefTaula*, int>>;

tPropietaris Propietaris(const tM72DefTaules& parTaules)
{
    tPropietaris propietaris;
    for (const tM72DefTaula& taula : parTaules) {
        if (taula.TitolFitxeriCamps == 0)
            continue;
        for (int i = 0; i < taula.DefCamps->Count(); ++i) {
            const int numero = taula.TitolFitxeriCamps + i + 1;
            const auto actual = propietaris.constFind(numero);
            if (actual == propietaris.constEnd() || actual->first->TitolFitxeriCamps < taula.TitolFitxeriCamps)
                propietaris.insert(numero, {&taula, i});
        }
    }
    return propietaris;
}

QString NomCamp(const std::pair<const tM72DefTaula*, int>& parPropietari)
{
    return parPropietari.first->Nom + u'.' + (*parPropietari.first->DefCamps)[parPropietari.second]->NomCamp;
}

void TitolsCamps(const tTextos& parTextos2018, tTextos& parTextos2017)
{
    tM72DefTaules taules2018;
    tM72DefTaules taules2017;
    ::DefineixTaulesEmpresaTX(taules2018, nullptr, QString());
    ed2017::DefineixTaulesEmpresaTX(taules2017, nullptr, QString());
    const tPropietaris propietaris2018 = Propietaris(taules2018);
    QHash<QString, int> numeros2018;
    for (auto i = propietaris2018.cbegin(); i != propietaris2018.cend(); ++i)
        numeros2018.insert(NomCamp(i.value()), i.key());
    const tPropietaris propietaris2017 = Propietaris(taules2017);
    for (auto i = propietaris2017.cbegin(); i != propietaris2017.cend(); ++i) {
        const int numero = i.key();
        const QString camp = NomCamp(i.value());
        const auto propietari2018 = propietaris2018.constFind(numero);
        if (propietari2018 != propietaris2018.constEnd() && NomCamp(*propietari2018) == camp)
            continue;
        const tM72DefTaula& taula = *i.value().first;
        const QString nom = (*taula.DefCamps)[i.value().second]->NomCamp;
        const tM72DefTaula* taula2018 = nullptr;
        for (const tM72DefTaula& t : taules2018)
            if (t.Nom == taula.Nom)
                taula2018 = &t;
        QString titol;
        if (numeros2018.contains(camp))
            titol = parTextos2018.value(numeros2018.value(camp));
        else if (taula2018->DefCamps->IndexOf(nom) < 0)
            titol = TitolSegonsNom(nom, *taula2018, parTextos2018);
        else
            continue;  // captioned by another table's field in 2018 too
        if (titol != parTextos2018.value(numero))
            parTextos2017.insert(numero, titol);
    }
}

bool Escriu(const QString& parFitxer, const QString& parCapcalera, const tTextos& parTextos)
{
    QFile fitxer(parFitxer);
    if (!fitxer.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    QTextStream sortida(&fitxer);
    sortida.setEncoding(QStringConverter::Utf8);
    sortida << parCapcalera;
    for (auto i = parTextos.cbegin(); i != parTextos.cend(); ++i)
        sortida << i.key() << '\t' << i.value() << '\n';
    return true;
}

int Genera(const QString& parCarpeta2018, const QString& parFragment)
{
    tTextos textos2018;
    for (const QString& nom : QDir(parCarpeta2018).entryList({QStringLiteral("*.txt")}, QDir::Files, QDir::Name))
        if (!LlegeixFragment(QDir(parCarpeta2018).filePath(nom), textos2018))
            return 1;
    tTextos textos2017;
    LlistesRetencions(textos2018, textos2017);
    TitolsCamps(textos2018, textos2017);
    const QString capcalera =
        QStringLiteral("# Program texts of the 2017 edition, over the 2018 ones of %1: the withholding code lists at\n"
                       "# their 2017 numbers (key L subkeys by code only) and the field captions at the 2017 fields'\n"
                       "# numbers. An empty text takes the 2018 one away. Written by Textos2017 genera.\n")
            .arg(QDir(parCarpeta2018).dirName());
    return Escriu(parFragment, capcalera, textos2017) ? 0 : 1;
}

int Fusiona(const QString& parSortida, const QString& parFragment2017, const QStringList& parFragments2018)
{
    tTextos textos2017;
    if (!LlegeixFragment(parFragment2017, textos2017))
        return 1;
    tTextos textos;
    for (const QString& fragment : parFragments2018)
        if (!LlegeixFragment(fragment, textos))
            return 1;
    for (auto i = textos2017.cbegin(); i != textos2017.cend(); ++i)
        textos.insert(i.key(), i.value());
    return Escriu(parSortida, QStringLiteral("# Generated by Textos2017 fusiona; edit the fragments, not this file.\n"),
                  textos)
               ? 0
               : 1;
}

}  // namespace

int main(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    if (arguments.size() == 3 && arguments[0] == QLatin1String("genera"))
        return Genera(arguments[1], arguments[2]);
    if (arguments.size() >= 3 && arguments[0] == QLatin1String("fusiona"))
        return Fusiona(arguments[1], arguments[2], arguments.mid(3));
    std::fprintf(stderr, "Textos2017 genera <2018 text folder> <2017 fragment>\n"
                         "Textos2017 fusiona <merged> <2017 fragment> <2018 fragments...>\n");
    return 2;
}
