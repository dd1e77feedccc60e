// Lighthouse's accessibility and best-practices audits of the page, on Debian's chromium.

import assert from 'node:assert/strict';
import { execFile } from 'node:child_process';
import { promisify } from 'node:util';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { after, before, test } from 'node:test';
import { Serve } from './support.mjs';

const require = createRequire(import.meta.url);
const Lighthouse = join(dirname(require.resolve('lighthouse/package.json')), 'cli', 'index.js');

let server;
let scratch;
before(async () => {
  server = await Serve();
  scratch = mkdtempSync(join(tmpdir(), 'marvesto-lighthouse-'));
});
after(async () => {
  await server?.close();
  if (scratch) rmSync(scratch, { recursive: true, force: true });
});

for (const [name, preset] of [['mobile', []], ['desktop', ['--preset=desktop']]]) {
  test(`accessibility and best practices score 100 (${name})`, async () => {
    const report = join(scratch, `${name}.json`);
    const flags = ['--headless=new', '--disable-background-networking', '--disable-component-update', '--disable-sync', '--no-first-run'];
    if (process.getuid?.() === 0) flags.push('--no-sandbox');
    // Not a synchronous run: the page is served from this process.
    await promisify(execFile)(process.execPath, [Lighthouse, server.url, ...preset, '--only-categories=accessibility,best-practices',
      `--chrome-flags=${flags.join(' ')}`, '--output=json', `--output-path=${report}`, '--quiet'],
    { env: { ...process.env, CHROME_PATH: process.env.CHROME_PATH || '/usr/bin/chromium' } });
    const result = JSON.parse(readFileSync(report, 'utf8'));
    const failed = Object.values(result.audits)
      .filter((a) => a.score !== null && a.score < 1 && !['informative', 'notApplicable', 'manual'].includes(a.scoreDisplayMode))
      .map((a) => a.id);
    console.log(`lighthouse ${name}: accessibility ${result.categories.accessibility.score * 100}, best practices ${result.categories['best-practices'].score * 100}`);
    assert.equal(result.categories.accessibility.score, 1, failed.join(' '));
    assert.equal(result.categories['best-practices'].score, 1, failed.join(' '));
  });
}
