#pragma once

// The drive combo's list without its widget: the items "iiii020X:\;caption" of the drives of
// the installation's path mapping, the cloud folders, the e-mail and the caller's special
// options, and the posting entries of the accounting plug-ins. A drive is removable when its
// folder lies on a removable volume (libudev); the caller gives that answer.

#include <QString>
#include <QStringList>

#include <functional>

struct tM72OpcionsComboDiscs {
    bool MostraNomesRemovibles = true;
    bool MostraElsQueShiPotEscriure = true;
    bool MostraCDRW = false;
    bool MostraCD = false;
    bool MostraCorreuElectronic = false;
    bool MostraComptabilitzacionsEspecials = false;
    QString TextPrimeraOpcioEspecial;  // empty: none
    QString TextUltimaOpcioEspecial;
    QString TextCorreu;                // language text 199
    int NumIdioma = 1;
};

enum class tM72TipusUnitat { Fixa, Removible, CD };

struct tM72Unitat {
    QChar Lletra;
    tM72TipusUnitat Tipus = tM72TipusUnitat::Fixa;
    int Icona = 8;
    QString Caption;
};

// "0008020D:\;caption" for drive D with icon 8.
QString ItemUnitat(int parIcona, QChar parLletra, const QString& parCaption);
// The drives of the installation: C and every <root>/drives/<letter>; parEsRemovible tells
// which lie on removable volumes (none given: the libudev answer).
QList<tM72Unitat> DonaUnitats(const std::function<bool(const QString& parCarpetaLocal)>& parEsRemovible = {});
// The items of the combo in their order. parLletraCDRW is the CD burner's letter (none: no burner).
// Raises EM72Error when a posting file cannot be read as XML (the earlier items are given in
// parItems all the same).
void OmpleUnitats(const tM72OpcionsComboDiscs& parOpcions, const QList<tM72Unitat>& parUnitats, QStringList& parItems,
                  QChar parLletraCDRW = QChar());
// Whether a local folder lies on a removable block device (libudev's "removable" of its disk).
bool EsCarpetaRemovible(const QString& parCarpetaLocal);
