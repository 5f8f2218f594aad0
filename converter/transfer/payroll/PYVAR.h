#pragma once

// PYVAR: the previous generation's payroll data files as the old framework knows them. Creating
// the data module TPYFVAR registers every payroll table in the framework's table list (file
// stem, index tags, caption texts, window colours) and fills each table's field dictionary; the
// registrations stay in the framework's global state after the module goes.

#include <QObject>
#include <QString>

// Slots of the payroll tables in the framework's table list.
constexpr int kSlotPYINI = 17;
constexpr int kSlotPYINC = 18;
constexpr int kSlotPYACU = 19;
constexpr int kSlotPYCNF = 20;
constexpr int kSlotPYCOT = 21;
constexpr int kSlotPYBAS = 22;
constexpr int kSlotPYEPI = 23;
constexpr int kSlotPYCTR = 24;
constexpr int kSlotPYCON = 25;
constexpr int kSlotPYNIV = 26;
constexpr int kSlotPYEMP = 27;
constexpr int kSlotPYTRA = 28;
constexpr int kSlotPYTRX = 29;
constexpr int kSlotPYSAL = 30;
constexpr int kSlotPYSBR = 31;
constexpr int kSlotPYSHD = 32;
constexpr int kSlotPYPER = 33;
constexpr int kSlotPYINT = 34;
constexpr int kSlotPYCAL = 35;
constexpr int kSlotPYLTC = 36;
constexpr int kSlotPYLBC = 37;
constexpr int kSlotPYLCS = 38;
constexpr int kSlotPYABV = 39;
constexpr int kSlotPYVSL = 40;
constexpr int kSlotPYIRP = 41;
constexpr int kSlotPYAFI = 42;
constexpr int kSlotPYTCO = 43;
constexpr int kSlotPYMUT = 46;
constexpr int kSlotPYMUN = 47;
constexpr int kSlotPYBAN = 48;
constexpr int kSlotPYAAE = 49;
constexpr int kSlotPYOCU = 50;
constexpr int kSlotPYTIA = 51;
constexpr int kSlotPYECT = 52;
constexpr int kSlotPYEC2 = 53;

class TPYFVAR : public QObject {
public:
    // Runs DataModule3Create. Needs the framework's global module (its module code and program
    // name decide slots 1 to 5 and the users dictionary).
    explicit TPYFVAR(QObject* parPropietari = nullptr);
    ~TPYFVAR() override;

    // Registers the payroll tables in the table list and fills every dictionary afresh; the
    // field routines named in the lists must be registered by then to be attached.
    void DataModule3Create();
    // Does nothing: the registrations outlive the module.
    void DataModule3Destroy();

    // Read by the agreement-level check as the language text of its message title.
    int Tag = 0;

    // The current user's accumulation period (2 characters), or empty.
    QString DonaPeriodeAcumulacio() const;
};

// The unit's start-up: the payroll key builder into the old tables' key hook and the letterhead
// variables into the old reports' preparation hook.
void InicialitzaUnitatPYVAR();
