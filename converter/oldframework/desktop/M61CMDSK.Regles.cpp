/*
 * Holds the decisions behind the folder tree and the drive combo as free functions that touch no
 * widget. M61CMDSK.cpp passes in options, names and drives, and gets back a disk side, a text
 * number or a list of item strings. Nothing is kept between calls.
 */
#include "M61CMDSK.Regles.h"

#include "DataServer.h"
#include "FolderTreeLogic.h"

TW14DiscClient_o_Servidor LlegeixDiscClientServidor(TW14DiscClient_o_Servidor parGuardat)
{
    return parGuardat == TW14DiscClient_o_Servidor::t04DiscServidor && DadesClientServidor
               ? TW14DiscClient_o_Servidor::t04DiscServidor
               : TW14DiscClient_o_Servidor::t04DiscClient;
}

int CreaCarpetaNovaArbre(const QString& parCarpeta, const QString& parNom, bool parServidor)
{
    const QString nom = parNom.trimmed();
    // A name with a separator, a drive or a dot step would make the folder elsewhere.
    if (!EsNomCarpetaSimple(nom))
        return kTextCarpetaNoCreada;
    QString carpeta = parCarpeta;
    if (!carpeta.endsWith(u'\\'))
        carpeta += u'\\';
    const QString nova = carpeta + nom;
    // This test has to come before the creation: the last line answers 0 for a folder that exists,
    // so an old folder would pass for a new one.
    if (ExisteixCarpeta(nova, parServidor))
        return kTextCarpetaJaExisteix;
    try {
        CreaCarpeta(nova, parServidor);
    } catch (...) {
        return kTextCarpetaNoCreada;
    }
    // Success is judged by looking again, so a creation that fails without throwing also gives
    // 1226.
    return ExisteixCarpeta(nova, parServidor) ? 0 : kTextCarpetaNoCreada;
}

QStringList ItemsComboDiscsAntic(const tM61OpcionsComboDiscs& o, const QList<tM72Unitat>& parUnitats,
                                 QChar parLletraCDRW)
{
    tM72OpcionsComboDiscs unitats;
    unitats.MostraNomesRemovibles = o.MostraNomesRemovibles;
    unitats.MostraCDRW = o.MostraCDRW;
    unitats.MostraCD = o.MostraCD;
    unitats.MostraElsQueShiPotEscriure = o.MostraElsQueShiPotEscriure;
    QStringList drives;
    OmpleUnitats(unitats, parUnitats, drives, parLletraCDRW == u' ' ? QChar() : parLletraCDRW);
    // The order is fixed, not numeric: 9998, 9991, the drives, 9999, 9997. A drive item starting
    // "0007" reads as 7 and stays, while one starting "9994" is dropped.
    QStringList items;
    if (!o.TextPrimeraOpcioEspecial.isEmpty())
        items << QStringLiteral("9998;") + o.TextPrimeraOpcioEspecial;
    if (o.MostraComptabilitzacioM72)
        items << QStringLiteral("9991;") + o.TextComptabilitzacio;
    // The current list adds the user's cloud folders by itself; here the owner adds them.
    for (const QString& item : std::as_const(drives))
        if (item.left(4).toInt() < 9990)
            items << item;
    if (o.MostraCorreuElectronic)
        items << QStringLiteral("9999;") + o.TextCorreu;
    if (!o.TextUltimaOpcioEspecial.isEmpty())
        items << QStringLiteral("9997;") + o.TextUltimaOpcioEspecial;
    return items;
}
