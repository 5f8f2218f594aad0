#pragma once

// The old main window's two hidden developer buttons, "M72 ExportaSTRUC" and "M72 Genera Fitxer
// contingut DBF": invisible in the window's design, nothing shows them; their work is in
// TableExports.h.

class QPushButton;
class QWidget;

// Makes both buttons (hidden) on the header bar: ExportaStruc and GeneraM72DBF.
void CreaBotonsExportacio(QWidget* parBarra);
void ExportaStrucClick();
void GeneraM72DBFClick();
