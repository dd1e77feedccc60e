// Loads the site's modules in node as the page loads them, the .wasm handed over instead of
// fetched, and runs marvesto-cli beside them.
import { readFileSync, mkdtempSync, writeFileSync } from 'node:fs';
import { spawnSync } from 'node:child_process';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';

export const site = process.env.MARVESTO_SITE ?? 'dist/web';
export const fixtures = process.env.MARVESTO_FIXTURES ?? 'build-web/web/fixtures';
const cli = process.env.MARVESTO_CLI ?? 'build/marvesto-cli';

export async function loadModule(name) {
  const { default: create } = await import(pathToFileURL(join(site, `${name}.mjs`)).href);
  return create({ wasmBinary: readFileSync(join(site, `${name}.wasm`)) });
}

// stdout as bytes (a Buffer), stderr as text, and the exit status.
export function runCli(args, input) {
  const run = spawnSync(cli, args, { input, maxBuffer: 64 << 20 });
  if (run.error) throw run.error;
  return { status: run.status, stdout: run.stdout, stderr: run.stderr.toString('utf8') };
}

const scratch = mkdtempSync(join(tmpdir(), 'marvesto-wasm-'));
let files = 0;
// A file for the command line to read; its path is what both name in their messages.
export function scratchFile(content, suffix = '.txt') {
  const path = join(scratch, `f${++files}${suffix}`);
  writeFileSync(path, content);
  return path;
}
