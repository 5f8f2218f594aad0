#pragma once

// The modules regime's definition spreadsheets of an exercise: IAE epigraphs (TXEPI.xls),
// income-tax modules (TXIRP.xls) and VAT modules (TXIVA.xls), read from the installation's
// "NNyyyy/" folder, plus the lookups of epigraphs and activity codes. Only the first sheet is
// read and nothing raises: a missing or unreadable sheet opens as false with no rows, and
// Missatge() then names the file for the user.

#include "M72.Defs.Tipus.h"
#include "Money.h"

#include <QObject>
#include <QString>

#include <memory>

class tM72FullaLlegida;

// The exercise's subfolder: "NN" + exercise + "/". The exercise is the main context's
// I_EJERCIC, or the program's revision year when it compares greater as text, so a later
// exercise reads the newest sheets the program knows.
QString DonaSubcarpetaExercici();
// The same for a given exercise text (no main context needed).
QString DonaSubcarpetaExercici(const QString& parExercici, const QString& parRevisioProgramaAny);

// Rows of one definition sheet; the three readers differ in the file and the accessors.
class tTXDefinicioModuls : public QObject {
    Q_OBJECT
public:
    ~tTXDefinicioModuls() override;

    // Language 2 reads the Catalan columns, any other the Spanish ones. False, with Count 0
    // and Fila -1, when the sheet is missing or unreadable.
    bool ObreDefinicio(int parIdioma);
    int Count() const { return fCount; }
    int Errors() const { return fErrors; }
    int Fila() const { return fFila; }
    // Outside 0..Count-1 counts an error and leaves Fila at -1.
    void SetFila(int parFila);
    // Why the last ObreDefinicio failed (text 47700 with the file), empty after a success.
    QString Missatge() const { return fMissatge; }
    // The file read: the installation's exercise folder and the file name.
    QString Fitxer() const;

protected:
    tTXDefinicioModuls(const QString& parNomFitxer, QObject* aOwner);
    QString Text(int parColumna) const;
    Money Moneda(int parColumna) const;
    int Enter(int parColumna) const;
    int Idioma() const { return fIdioma; }

private:
    QString fNomFitxer;
    std::unique_ptr<tM72FullaLlegida> fFulla;
    int fIdioma = 1;
    int fCount = 0;
    int fFila = -1;
    int fErrors = 0;
    QString fMissatge;
};

class tTXEpigrafesIAEModuls : public tTXDefinicioModuls {
    Q_OBJECT
public:
    explicit tTXEpigrafesIAEModuls(QObject* aOwner = nullptr);
    QString Epigraf() const { return Text(0); }
    QString Descripcio() const { return Text(Idioma() == 2 ? 2 : 1); }
    Money ImportMaxEpigraf() const { return Moneda(3); }
    int PersonesMaxEpigraf() const { return Enter(4); }
    Money TpcACompteEpigraf() const { return Moneda(5); }
    Money TpcQuotaMinEpigraf() const { return Moneda(6); }
};

class tTXModulsIRPF : public tTXDefinicioModuls {
    Q_OBJECT
public:
    explicit tTXModulsIRPF(QObject* aOwner = nullptr);
    QString Epigraf() const { return Text(0); }
    int Ordre() const { return Enter(1); }
    int Modul() const { return Enter(2); }
    QString Descripcio() const { return Text(Idioma() == 2 ? 4 : 3); }
    QString Unitats() const { return Text(Idioma() == 2 ? 6 : 5); }
    Money RendimentAnual() const { return Moneda(7); }

protected:
    tTXModulsIRPF(const QString& parNomFitxer, QObject* aOwner) : tTXDefinicioModuls(parNomFitxer, aOwner) {}
};

class tTXModulsIVA : public tTXModulsIRPF {
    Q_OBJECT
public:
    explicit tTXModulsIVA(QObject* aOwner = nullptr);
    Money Quota() const { return Moneda(7); }
};

// The activity code's row of TXAAE.xls as "code<1>description" (an empty or non-numeric code
// looks for "1"); the array keeps what it held when the sheet or the code is missing.
void CarregaCodisCNAE(const QString& parCodi, tM72ArrayOfString& parArray);
// Every epigraph of TXEPI.xls as "code<1>Spanish<1>Catalan", appended.
void CarregaEpigrafsIAE(tM72ArrayOfString& parArray);
// True for the epigraphs that left the modules regime in 2016 (their codes' beginnings).
bool EsEpigrafExclosModuls2016(const QString& parEpigraf);

// Language text of a definition sheet that cannot be read.
constexpr int cTextDefinicioModulsNoTrobada = 47700;
