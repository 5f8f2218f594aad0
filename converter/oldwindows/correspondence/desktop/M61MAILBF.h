#pragma once

// M61MAILBF: TM61MAILBF, what to search for in the correspondence documents: a value in the
// documents' names or in their names and content, in the folder chosen in the documents page's
// folder tree and, when asked, its subfolders. Its OK starts the page's search.

#include "M61TRAR.h"

#include <QString>

#include <functional>

class QLabel;
class TM61CheckBox;
class TM61Edit;
class TM61RadioGroup;

class TM61MAILBF : public TTM61TRAR {
    Q_OBJECT
public:
    explicit TM61MAILBF(QWidget* parPare = nullptr);

    QLabel* LBuscarEn;
    TM61RadioGroup* CBuscarEn;  // "Nombre Documento", "Nombre y Contenido Documento"
    TM61CheckBox* CheckSubCarpetas;
    QLabel* LValor;
    TM61Edit* EValor;
    // The page's search: folder, text, content too, subfolders too.
    std::function<void(const QString& Carpeta, const QString& Text, bool Contingut, bool Subcarpetes)> OnIniciaCerca;
    QString Carpeta;

    void AceptarClick();
};
