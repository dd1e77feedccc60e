// What make web leaves for the downloads: the zip holds the site as it is staged, and its line in
// SHA256SUMS stands beside the Windows downloads' whichever packaging ran first.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { createHash } from 'node:crypto';
import { mkdtempSync, readFileSync, readdirSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { site } from './modules.mjs';

const record = (dist, ...files) => execFileSync('scripts/record-sha256', [dist, ...files]);
const sha256 = (path) => createHash('sha256').update(readFileSync(path)).digest('hex');
const sums = (dist) => readFileSync(join(dist, 'SHA256SUMS'), 'utf8');

test('SHA256SUMS keeps the other packaging\'s lines, renews its own and drops files gone', () => {
  const windows = ['marvesto-1-windows-x64.zip', 'marvesto-1-windows-x64.msi', 'marvesto-1-source.zip'];
  const web = 'marvesto-1-web.zip';
  for (const order of [[[web], windows], [windows, [web]]]) {
    const dist = mkdtempSync(join(tmpdir(), 'marvesto-sums-'));
    for (const name of [...windows, web]) writeFileSync(join(dist, name), name);
    for (const files of order) record(dist, ...files);
    writeFileSync(join(dist, web), 'a newer build');
    record(dist, web);
    const lines = sums(dist).trimEnd().split('\n');
    assert.deepEqual(lines.map((line) => line.split('  ')[1]).sort(), [...windows, web].sort());
    for (const line of lines) {
      const [sum, name] = line.split('  ');
      assert.equal(sum, sha256(join(dist, name)), name);
    }
    execFileSync('rm', [join(dist, windows[1])]);
    record(dist, web);
    assert.ok(!sums(dist).includes(windows[1]));
  }
});

test('the zip holds every file of the site and its checksum is the one written', () => {
  const dist = dirname(site);
  const zip = readdirSync(dist).find((name) => /^marvesto-.*-web\.zip$/.test(name));
  assert.ok(zip, `no web zip in ${dist}`);
  const listed = execFileSync('unzip', ['-Z1', join(dist, zip)], { encoding: 'utf8' }).trim().split('\n').sort();
  const staged = readdirSync(site, { recursive: true, withFileTypes: true })
    .filter((entry) => entry.isFile())
    .map((entry) => join(entry.path ?? entry.parentPath, entry.name).slice(site.length + 1))
    .sort();
  assert.deepEqual(listed, staged);
  assert.ok(sums(dist).includes(`${sha256(join(dist, zip))}  ${zip}\n`));
});
