var dictwords = ["empresa 0 3 1 2 2 5 3 9 ",
"ayuda 0 4 5 2 ",
"anual 4 1 ",
"tecla 1 2 5 1 "];
