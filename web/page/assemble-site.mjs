// Lays out build-web/site/ (scripts/build-web): the page, its script and
// style, the journal's print style, the model's script with the wasm inside it, the two pictures and
// DejaVu Sans Bold embedded in the style sheet, so that the folder works
// opened from a file and from any static server and fetches nothing from
// another site.
//   node assemble-site.mjs SITE LAB_JS LAB_CORE_JS

import { readFileSync, writeFileSync, mkdirSync, copyFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';

const [site, labJs, coreJs] = process.argv.slice(2);
const here = dirname(fileURLToPath(import.meta.url));
const root = join(here, '..', '..');
const fontDir = process.env.LAB_FONT_DIR ?? '/usr/share/fonts/truetype/dejavu';

mkdirSync(site, { recursive: true });
const fontFace = (family, file) => {
  const data = readFileSync(join(fontDir, file)).toString('base64');
  return `@font-face { font-family: "${family}"; font-weight: bold; ` +
    `src: url(data:font/ttf;base64,${data}) format("truetype"); }\n`;
};
const fonts = fontFace('Lab Sans', 'DejaVuSans-Bold.ttf') +
  `@font-face { font-family: "Lab Sans"; font-weight: bold; font-style: italic; ` +
  `src: url(data:font/ttf;base64,${readFileSync(join(fontDir, 'DejaVuSans-BoldOblique.ttf')).toString('base64')}) format("truetype"); }\n` +
  fontFace('Lab Sans Condensed', 'DejaVuSansCondensed-Bold.ttf');
writeFileSync(join(site, 'lab.css'), fonts + readFileSync(join(here, 'lab.css'), 'utf8'));
copyFileSync(join(here, 'index.html'), join(site, 'index.html'));
copyFileSync(join(here, 'journal.css'), join(site, 'journal.css'));
copyFileSync(join(here, 'journal-print.css'), join(site, 'journal-print.css'));
copyFileSync(labJs, join(site, 'lab.js'));
copyFileSync(coreJs, join(site, 'lab-core.js'));
copyFileSync(join(root, 'assets', 'title.jpg'), join(site, 'title.jpg'));
copyFileSync(join(root, 'assets', 'portrait.jpg'), join(site, 'portrait.jpg'));
