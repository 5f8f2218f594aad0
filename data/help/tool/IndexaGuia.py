#!/usr/bin/env python3
# Writes the guide's site-search index (zoom_index.js) from its pages: every word of every page
# listed in zoom_pageinfo.js, with the page's number and how often the word appears there.
# Run from the guide's folder after a page changes: python3 ../tool/IndexaGuia.py
import html
import re
from collections import Counter, OrderedDict

pagines = re.findall(r'\["\./([^"]+)"', open('zoom_pageinfo.js', encoding='latin-1').read())
paraules = OrderedDict()
for numero, pagina in enumerate(pagines):
    text = open(pagina, encoding='latin-1').read()
    text = re.sub(r'(?is)<(object|script|style)\b.*?</\1>', ' ', text)
    text = html.unescape(re.sub(r'(?s)<[^>]*>', ' ', text))
    for paraula, vegades in Counter(w.lower() for w in re.findall(r'\w+', text)).items():
        paraules.setdefault(paraula, []).append((numero, vegades))
linies = ['"' + p + ' ' + ''.join('%d %d ' % e for e in entrades) + '"' for p, entrades in paraules.items()]
with open('zoom_index.js', 'w', encoding='latin-1', newline='') as sortida:
    sortida.write('var dictwords = [' + ',\r\n'.join(linies) + '];\r\n')
