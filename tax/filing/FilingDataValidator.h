#pragma once

// The check of the company data that the agency requires in every filing file: tax id, the
// name as surnames, a comma and the first name for natural persons, the representative of a
// legal entity, the fiscal address, the telephone and, when asked for, the contact person and
// the tax office. One warning per problem, for one company or many, shown in one message in
// which the user goes on or cancels the run.

#include <QString>
#include <QStringList>

// Buttons OK and Cancel of the message box (tTXMissatgeValidacio::Botons: the box's button
// flags, OK 4 and Cancel 8), and its Cancel result.
constexpr int cBotonsTXOkCancel = 4 | 8;
constexpr int mrTXCancel = 2;

class tM72DadesTelematic {
public:
    QString NumEmpresa;
    QString NifEmpresa;
    QString NomEmpresa;
    QString NomPersonaContacte;
    QString TelefonEmpresa;
    QString NifRepresentant;
    QString NomRepresentant;
    QString AdmHisenda;
    QString DomiciliFiscal;
    QString CPiLocalitatFiscal;
    bool CalAdmHisenda = false;
    bool CalValidacioDadesBasiques = true;
    bool CalMostrarEmpresa = false;
    bool CalValidarDomiciliFiscal = true;
    bool CalValidarPersonaContacte = false;
    QStringList Avisos;

    // Appends the company's warnings in the order identity, representative, address,
    // telephone, contact, tax office (clearing earlier ones unless CalMostrarEmpresa).
    void ValidaDadesBasiques();
    // Warning 9 (text 2909 with the identifier and value) when the value loses characters as an
    // alphabetic field.
    void ValidaValorAlfabetic(const QString& parIdentificador, const QString& parValor);
    // The same for an alphanumeric field (text 2910).
    void ValidaValorAlfanumeric(const QString& parIdentificador, const QString& parValor);
    // Shows the warnings (text 2940 and one per line) with OK and Cancel, captioned with the
    // language text parNumTitol; true when the user cancels. Nothing shown, false, without warnings.
    bool MostraAvisos(int parNumTitol);

    // Exactly one comma in the text.
    static bool NomAmbUnaComa(const QString& parText);

private:
    void ValidaIdentitat();
    void ValidaDomiciliFiscal();
    void ValidaTelefon();
    void ValidaAdministracio();
    QString DonaTexteAvis(int parCodi) const;
    void Afegeix(int parCodi) { Avisos << DonaTexteAvis(parCodi); }

    bool fValidacioDadesBasiquesFeta = false;
    bool fValidacioFeta = false;
};
