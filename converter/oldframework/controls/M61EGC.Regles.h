#pragma once

// The column chooser's unit, without its window: the tables' field lists brought up to date
// with the extra fields the user added to the company's files.

// For every slot of the table list with titled fields: the definitions past them (the extra
// fields found last time) are dropped, and one is added for every further field of the
// physical table (numbers, dates, memos and text by its type; memos hidden from the grids).
// Company files (slots 2 to 4) that do not exist, and tables that do not open, are left as
// they are. The company opening calls it.
void InicialitzaTaulaModul();
