#include "ButtonImageTable.h"

#include <QCoreApplication>
#include <QFile>

#include <array>

namespace {

struct Taula {
    bool Carregada = false;
    std::array<QPixmap, NombreImatgesBotons> Imatges;
};

Taula& taula()
{
    static Taula imatges;
    return imatges;
}

}  // namespace

QString RutaRecursBitmap(const QString& parNom)
{
    return QStringLiteral(":/botons/") + parNom + QStringLiteral(".png");
}

bool ExisteixRecursBitmap(const QString& parNom)
{
    return QFile::exists(RutaRecursBitmap(parNom));
}

QPixmap CarregaBitmapRecurs(const QString& parNom)
{
    QPixmap imatge;
    imatge.load(RutaRecursBitmap(parNom));
    return imatge;
}

QPixmap CarregaBitmapPreferit(const QString& parNom)
{
    const QStringList arguments = QCoreApplication::instance() ? QCoreApplication::arguments() : QStringList();
    return CarregaBitmapRecurs(DonaRecursBitmap(parNom, arguments, ExisteixRecursBitmap).Nom);
}

QStringList CarregaImatgesBotons(const QStringList& parArguments)
{
    QStringList absents;
    Taula& imatges = taula();
    for (int ordinal = 0; ordinal < NombreImatgesBotons; ++ordinal) {
        const QString nom = NomRecursImatge(static_cast<tM72TipusImatge>(ordinal));
        imatges.Imatges[ordinal] = QPixmap();
        if (nom.isEmpty())
            continue;
        const tM72RecursBitmap recurs = DonaRecursBitmap(nom, parArguments, ExisteixRecursBitmap);
        imatges.Imatges[ordinal] = CarregaBitmapRecurs(recurs.Nom);
        // A missing picture no longer stops the program: the button shows none.
        if (imatges.Imatges[ordinal].isNull())
            absents.append(recurs.Nom);
    }
    if (!imatges.Carregada)
        qAddPostRoutine(AlliberaImatgesBotons);  // pictures go before the application does
    imatges.Carregada = true;
    return absents;
}

void AsseguraImatgesBotons()
{
    if (!taula().Carregada)
        CarregaImatgesBotons(QCoreApplication::instance() ? QCoreApplication::arguments() : QStringList());
}

void AlliberaImatgesBotons()
{
    Taula& imatges = taula();
    for (QPixmap& imatge : imatges.Imatges)
        imatge = QPixmap();
    imatges.Carregada = false;
}

QPixmap ImatgeBoto(tM72TipusImatge parTipus)
{
    AsseguraImatgesBotons();
    const int ordinal = parTipus;
    return ordinal < NombreImatgesBotons ? taula().Imatges[ordinal] : QPixmap();
}
