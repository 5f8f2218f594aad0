#pragma once

// M61MAILEF1: TM61MAILEF1, the name, date and access of a correspondence document: a new one
// (created empty on an A4 page with the name's access prefix, dated as chosen) or one whose name
// changes (the file renamed). Rules in M61MAILEF1.Regles.h.

#include "M61MAILEF1.Regles.h"
#include "M61TRAR.h"

#include <QDate>
#include <QString>

class QLabel;
class TM61DatePicker;
class TM61Edit;
class TM61RadioGroup;

class TM61MAILEF1 : public TTM61TRAR {
    Q_OBJECT
public:
    explicit TM61MAILEF1(QWidget* parPare = nullptr);

    QLabel* LNombre;
    QLabel* LFecha;
    QLabel* LAcceso;
    QLabel* LAccesOtros;
    TM61Edit* NomDoc;
    TM61DatePicker* DataF;
    TM61RadioGroup* Acceso;

    // The documents folder, the file's name without extension in rename mode, the mode.
    QString Carpeta;
    QString NomAntic;
    bool ModeRenombrar = false;

    // The prefixed name the dialog stands for.
    QString DonaNomComplet() const;
    void M61BotoAceptarClick();

private:
    // The refusals leave the dialog open with the focus on the name.
    void RefusaNom(int parText, int parTitol = 170);
    bool CreaDocumentBuit(const QString& parFitxer);
};

// A new document in the folder: its prefixed name without extension (created empty, dated as
// chosen at 12:00), or empty when cancelled.
QString DemanaNomDocumentNou(const QString& parCarpeta, QWidget* parPare = nullptr);
// Renames a document (its file name without extension): the new name without prefix when
// confirmed (the file renamed), else empty.
QString DemanaNomDocumentRenomenat(const QString& parCarpeta, const QString& parFitxer, QWidget* parPare = nullptr);
