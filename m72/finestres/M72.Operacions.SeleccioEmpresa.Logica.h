#pragma once

// The logic half of the company and tax-year selection window (split from
// M72.Operacions.SeleccioEmpresa: what the window decides, without a display). It fills the
// exercise list and the companies grid, fills in names and states while idle, and selects,
// creates, deletes or returns a company; the window shows what it answers.

#include "M72.Defs.Tipus.h"
#include "M72.TrarDef.h"
#include "StringGridModel.h"

#include <QStringList>

#include <functional>

class tM72DadesDeThread;

class tM72SeleccioEmpresa {
public:
    enum tResultat { tr_Continua, tr_Acceptat, tr_Cancellat };
    static constexpr int cColNumero = 0, cColNom = 1, cColEstat = 2;

    // parOpcions are the window's options (read, and written in search mode); parCreacio: the
    // window was opened to create and delete companies.
    tM72SeleccioEmpresa(tM72Opcions& parOpcions, bool parCreacio, tM72StringGridModel& parReixa);

    // ---- What the window shows (messages by text number, already formatted) and asks.
    std::function<void(int parNumText, const QString& parText)> OnMissatge;
    std::function<bool(const QString& parPregunta)> OnPregunta;
    // Runs the creation of a company (the window: hidden, under the operation-in-progress window).
    std::function<void(const std::function<void()>& parCreacio)> OnCreaEmpresaEnProces;
    // Language texts; by default the global object's.
    std::function<QString(int parNumero)> Text;
    // Names and states of the marked entries; by default the main context's answer.
    std::function<QStringList(const QStringList& parEntrades, const QString& parPrograma2)> DonaInfoEmpreses;

    bool EsCreacioEmpreses() const { return fCreacio; }
    bool NomesBuscar() const;
    // The window lists its own program's companies.
    bool Propi() const { return fPropi; }
    bool ExercicisActius() const;
    bool BotoF4Actiu() const { return fPropi; }
    bool BotoINTActiu() const { return fCreacio || fReixa.RowCount() > 0; }
    bool BotoSUPActiu() const { return fCreacio && fReixa.RowCount() > 0; }
    // The cell properties of the companies grid.
    void ObtePropietatsCelda(int parCol, int parRow, tM72GridPropietatsCelda& parPropietats) const;

    // ---- Exercise list
    QStringList Exercicis() const { return fExercicis; }
    QString Exercici() const { return fExercici; }
    void OmpleExercicis();
    // Leaving the list: a short year takes the working year's leading digits ("8" is "2018"),
    // then the matching item is selected (none when absent) and, when it changed, the grid refilled.
    void SurtExercici(const QString& parTextEscrit);
    // Another item chosen: the grid is refilled.
    void CanviaExercici(const QString& parExercici);

    // ---- Companies grid
    void OmpleReixaEmpreses();
    // One step of the idle filler; true when there is nothing left to fill in.
    bool CompletaInfoEmpreses();
    bool FillerInstallat() const { return fFiller; }
    // The first row whose number equals parNumEmpresa; -1 when none.
    int BuscaFilaEmpresa(int parNumEmpresa) const;

    // ---- Buttons
    // Accept with the typed number (blank: the current row).
    tResultat Accepta(const QString& parNumEscrit);
    // A number listed as a company whose creation did not finish is offered to be created
    // again: after a Yes its database is removed (refused while in use) and the company made.
    tResultat CreaEmpresaSeleccionada(const QString& parNumEscrit);
    // Deletes the typed (or current) company after asking; true when it was deleted.
    bool EsborraEmpresa(QString& parNumEscrit);

private:
    QString Opcio(const QString& parClau) const;
    bool OpcioSi(const QString& parClau) const;
    QString Programa2() const;
    QString AnyTreball() const;
    void Missatge(int parNumText, const QString& parText = QString());
    QString ClauFila(int parRow) const;
    bool AturaPerConnexioPerduda();
    void PosaEstatFila(int parRow, const QString& parEntrada);
    QString EstatFila(int parRow);
    QString EstatActual(int parRow);
    // Text parNumText naming the company of the row number and the exercise.
    QString TextCreacioNoAcabada(int parNumText, const QString& parNumero) const;
    // The operations log's entry of a removed company database.
    void EscriuEsborrada(const QString& parNumero, const QString& parNom);

    tM72Opcions& fOpcions;
    bool fCreacio;
    tM72StringGridModel& fReixa;
    bool fPropi = true;
    bool fComprova = true;
    QStringList fExercicis;
    QString fExercici;
    bool fFiller = false;
};

// ---- The drive of the company databases on the Firebird server (the window's F3)


// The drive letters the Firebird server of the context offers, one after another; "C" when it
// names none or cannot be asked.
QString DonaLletresUnitatsServidor(tM72DadesDeThread& parContext);
// The combo items of the letters: text 573 + " " + letter + ":".
QStringList ItemsUnitats(const QString& parLletres);

// tM72SelRuta: moves the current user to another drive of the server: closes the company and
// its windows, makes the drive the context's and stores it in the user's row (U_DISCEMP). The
// drive already in use, or a company that may not close, cancels without writing.
class tM72SelRuta : public tM72TrarDef {
    Q_OBJECT
public:
    using tM72TrarDef::tM72TrarDef;
    QString NomClasse() const override { return QStringLiteral("tM72SelRuta"); }
    // A title (571) and the combo "Disco_en_Servidor" of the server's drives, the current one chosen.
    tM72LisrDefArrayObjecteFormulari DefineixPreguntes(tM72DadesDeThread* parThread) override;
    void ExecutaProces(tM72ParemetresProces& parParametres) override;
};
