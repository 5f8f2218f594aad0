#pragma once

// The logic half of the question control: its kind, initialisation kind, value and
// description, and the rules that depend on the kind (validation and normalisation of a typed
// value, the initial value, the refresh of the description, the search code of F3). The
// widget keeps its inner edit's text in Text and shows TexteDescripcio.

#include "QuestionKinds.h"
#include "QuestionLookups.h"

#include <QString>
#include <QVariant>

#include <functional>

class DbConnection;

// Texts of the question's messages.
constexpr int cTextTitolMissatge = 100;
constexpr int cTextCompteNoExisteix = 320;
constexpr int cTextCompteNoBancs = 321;
constexpr int cTextCompteForaRang = 322;
constexpr int cTextDepartamentNoExisteix = 323;
constexpr int cTextBICNoLlista = 324;
constexpr int cCodiBuscaCodiPostal = 10022;

class tM72PregB {
public:
    tM72PregTipus Tipus = tM72PregLGSBC;
    tM72TipusInicialitzacio TipusInicialitzacio = tM72iCap;
    // The year that qualifies company codes (company kinds).
    int Any = 0;
    QString Seccion_o_Departamento_o_Articulo_o_Convenio;
    bool MostrarDescripcio = true;
    // The edit's unformatted value, its initial text and its bounds.
    QString Text;
    QString TexteInicial;
    QVariant Minim;
    QVariant Maxim;
    // The edit's data type, as the kinds set it.
    tM72TipusDada TipusEditor = tSubcompte;
    // The panel's visibility as the last lookup or initialisation left it.
    bool DescripcioVisible = true;
    // The code of the last initialisation; a first-or-last question gets it back when left blank.
    QString ValorInicialPerPrimeriUltim;

    QString TexteDescripcio() const { return fTexteDescripcio; }
    // The hint that names the installation's missing list the kind checks against; empty when
    // the list is there (or the kind reads none).
    QString AvisLlistaQueFalta() const;
    // Stores the text right-trimmed.
    void PosaTexteDescripcio(const QString& parText);

    // Stores the kind and applies its settings to what the logic keeps (data type, description).
    tM72PregConfiguracioEdit PosaTipus(tM72PregTipus parTipus);

    // Looks the current value up and shows its description; whether the value exists.
    bool PosaValorADescripcio();
    // Validates and may normalise the value (and Text); true when acceptable.
    bool ValidaSegonsTipus(QString& StringAValidar, bool parMostrarMissatges);

    // What the validation chain did besides answering.
    struct tResultatValidacio {
        bool Valid = true;
        bool Buidat = false;       // the value and the edit's text were cleared
        bool PostaF3 = false;      // a key-down of F3 is to be posted to the question
        int MissatgeEnviat = 0;    // the main window message sent for a failed value
    };
    // The chain run when the user leaves the edit: signed "-", first-or-last blanks, the kind's
    // rule, then the owner's rule (parValidaOwner, may be empty).
    tResultatValidacio ValidaValorPregunta(QString& parValor, bool parMostrarMissatges,
                                            const std::function<bool(QString&, bool)>& parValidaOwner);

    // The initial value and description by the initialisation kind.
    void InicialitzaSegonsTipusInicialitzacio();
    // Clears the first-or-last value, the text, the initial text and the description.
    void PosaEnBlanc();
    // The kind's search code: 0 none, below 10000 a table position, else a search of the
    // dispatcher.
    int RetornaMSG_BUSCAAssociat() const;

    // Class-level: code, description and visibility of a kind's initial value on a connection.
    static void InicialitzaSegonsTipusInicialitzacio(tM72PregTipus parTipus, tM72TipusInicialitzacio parInicialitzacio,
                                                     DbConnection* parConnexio,
                                                     const QString& parSeccion_o_Departamento_o_Articulo_o_Conveni,
                                                     const QVariant& parMinim, const QVariant& parMaxim,
                                                     QString& parCodi, QString& parDescripcio, bool& vDescripcioVisible);
    // The list query of a kind for its first value (empty when the kind has none); the last
    // value's query orders every column descending.
    static QString ConsultaLlistaSegonsTipus(tM72PregTipus parTipus, bool parUltim, const QVariant& parMinim,
                                             const QVariant& parMaxim, tM72Opcions& parParams);
    // Everything after the first "ORDER BY " with each column followed by " DESC".
    static QString OrdenaDescendent(const QString& parSQL);

private:
    bool ValidaCodiPostal(QString& parValor);
    bool ValidaCompte(QString& parValor, bool parMostrarMissatges);
    void MostraMissatge(int parNumText, bool parMostrarMissatges);
    // The key looked up: the text, with the year in front for the company kinds.
    QString ClauDescripcio() const;

    QString fTexteDescripcio;
    // Why the last lookup refused the code unchecked (a text number; 0 none).
    int fTextMotiu = 0;
    // The missing list's text (0 none), as the kind or the last lookup found it.
    int fTextLlistaQueFalta = 0;
};
