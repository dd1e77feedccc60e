// Writes the page into the web folder beside the core's modules: the page's own files, the
// icons rendered from the project's SVG, and the service worker with the list of files to keep
// and a version made of their bytes.
// Usage: node web/page/build.mjs OUTDIR (after the modules are in OUTDIR, so that their bytes
// count in the version).

import { createHash } from 'node:crypto';
import { execFileSync } from 'node:child_process';
import { copyFileSync, mkdirSync, readFileSync, readdirSync, writeFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';

const here = dirname(fileURLToPath(import.meta.url));
const top = join(here, '..', '..');
const out = process.argv[2];
if (!out) {
  console.error('usage: node web/page/build.mjs OUTDIR');
  process.exit(2);
}
mkdirSync(out, { recursive: true });

const pageFiles = ['index.html', 'app.mjs', 'style.css', 'manifest.webmanifest'];
for (const name of pageFiles) copyFileSync(join(here, name), join(out, name));
for (const name of ['divider.svg', 'divider-en.svg', 'logo.svg', 'icon.svg'])
  copyFileSync(join(top, 'assets', name), join(out, name));

// 192 pixels is what browsers install from; any other size they take from the SVG.
for (const size of [192])
  execFileSync('rsvg-convert', ['-w', String(size), '-h', String(size), '-o', join(out, `icon-${size}.png`),
    join(top, 'assets', 'icon.svg')]);

// What the first screen needs is kept at install; the sheet's module and fonts when first loaded.
const onDemand = /sheet/i;
const files = readdirSync(out).filter((n) => n !== 'sw.js' && !n.endsWith('.zip') && !n.endsWith('.map'));
const hash = createHash('sha256');
for (const name of files.sort()) hash.update(name).update(readFileSync(join(out, name)));
const keep = ['./', ...files.filter((n) => !onDemand.test(n))];
const worker = readFileSync(join(here, 'sw.js'), 'utf8')
  .replace('__VERSION__', hash.digest('hex').slice(0, 16))
  .replace('[/*FILES*/]', JSON.stringify(keep));
writeFileSync(join(out, 'sw.js'), worker);
