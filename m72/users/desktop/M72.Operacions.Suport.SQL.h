#pragma once

// The support console "DML SQL": two pages, each with its statement text and the grid of the
// rows its query gives, over one of the program's databases (Shift, Alt and Ctrl with any key
// asks which). It opens only after a supervisor's code and password.

#include "BaseWindow.h"
#include "M72.Operacions.Suport.SQL_B.h"
#include "M72.TrarDef.h"

class QPlainTextEdit;
class QTabWidget;
class QTableView;
class tM72BotoLlarg;
class tM72Edit;
class tM72Label;
class tM72SpeedButton;

class TM72SuportSQL : public TM72FinestraF {
    Q_OBJECT
public:
    TM72SuportSQL(QWidget* aOwner, int parNumFinestra, const tM72Opcions& parOpcions);
    ~TM72SuportSQL() override;

    tM72SpeedButton* tM72SpeedButton1;
    QTabWidget* PageControl;
    QWidget* TabSheet1;
    QWidget* TabSheet2;
    tM72SpeedButton* SpeedButton1;
    tM72SpeedButton* BotoF3_1;
    tM72SpeedButton* BotoF1_1;
    QPlainTextEdit* TexteSQL1;
    QTableView* Reixa1;
    tM72SpeedButton* SpeedButton2;
    tM72SpeedButton* BotoF3_2;
    tM72SpeedButton* BotoF1_2;
    QPlainTextEdit* TexteSQL2;
    QTableView* Reixa2;

    tM72SuportSQL_B& Logica() { return fLogica; }
    // Runs the page's text (0 or 1) and shows its rows, or tells why it failed.
    void Executa(int parPagina);
    // The expression builder over the console's database; its answer goes into the active page's text.
    void BotoF3_1Click();
    // Asks the database (the question's "TipoBD"); both pages' results close.
    void PreguntaBD();
    bool FormKeyDown(int parTecla, Qt::KeyboardModifiers parModificadors) override;

private:
    QPlainTextEdit* Texte(int parPagina) const { return parPagina == 0 ? TexteSQL1 : TexteSQL2; }
    QTableView* Reixa(int parPagina) const { return parPagina == 0 ? Reixa1 : Reixa2; }
    void MostraResultat(int parPagina);

    tM72SuportSQL_B fLogica;
};

// The console's database question: a radio group "TipoBD" with the four databases.
class TM72SuportSQLPreguntaBD : public tM72TrarDef {
    Q_OBJECT
public:
    TM72SuportSQLPreguntaBD(QObject* AOwner, TM72SuportSQL& parConsola);
    tM72LisrDefArrayObjecteFormulari DefineixPreguntes(tM72DadesDeThread* parThread) override;
    void ExecutaProces(tM72ParemetresProces& parParametres) override;

private:
    TM72SuportSQL& fConsola;
};

// The code and password of a supervisor, asked before the console opens.
class TM72SuportSQLIdentificacio : public TM72FinestraF {
    Q_OBJECT
public:
    TM72SuportSQLIdentificacio(QWidget* aOwner, int parNumFinestra, const tM72Opcions& parOpcions);

    tM72Label* LCodigo;
    tM72Label* LClave;
    tM72Edit* ECodigo;
    tM72Edit* EClave;
    tM72BotoLlarg* BotoAceptar;
    tM72BotoLlarg* BotoCancelar;

    // Closes with OK for a supervisor's code and password; else says so and asks again.
    void BotoAceptarClick();
    bool FormKeyDown(int parTecla, Qt::KeyboardModifiers parModificadors) override;
};

// Asks a supervisor's code and password, then opens the console modally with operation 0.
void ObreSuportSQL();
