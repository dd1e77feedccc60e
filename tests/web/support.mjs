// What the browser tests share: the built page served from 127.0.0.1 (gzip when asked, as any
// static host does), Debian's chromium driven by playwright-core, and marvesto-cli beside it.

import { execFileSync, spawnSync } from 'node:child_process';
import { existsSync, readFileSync, statSync } from 'node:fs';
import { createServer } from 'node:http';
import { dirname, extname, join, normalize, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { gzipSync } from 'node:zlib';
import { chromium } from 'playwright-core';

const top = resolve(dirname(fileURLToPath(import.meta.url)), '..', '..');
export const WebDir = resolve(process.env.MARVESTO_SITE || join(top, 'dist', 'web'));
export const Cli = resolve(process.env.MARVESTO_CLI || join(top, 'build', 'marvesto-cli'));

const Types = {
  '.html': 'text/html; charset=utf-8', '.mjs': 'text/javascript', '.js': 'text/javascript',
  '.css': 'text/css', '.json': 'application/json', '.wasm': 'application/wasm', '.svg': 'image/svg+xml',
  '.png': 'image/png', '.webmanifest': 'application/manifest+json',
};

// Serves the folder; `sent` counts the bytes each request transferred, body only.
export async function Serve(dir = WebDir) {
  const sent = [];
  const server = createServer((req, res) => {
    const path = decodeURIComponent(new URL(req.url, 'http://x').pathname);
    let file = normalize(join(dir, path));
    if (!file.startsWith(dir)) return res.writeHead(403).end();
    if (existsSync(file) && statSync(file).isDirectory()) file = join(file, 'index.html');
    if (!existsSync(file)) return res.writeHead(404).end();
    // Revalidated as a static server answers it: unchanged files cost a 304, no body.
    const modified = statSync(file).mtime.toUTCString();
    if (req.headers['if-modified-since'] === modified) {
      sent.push({ path, bytes: 0 });
      return res.writeHead(304).end();
    }
    let body = readFileSync(file);
    const headers = {
      'Content-Type': Types[extname(file)] || 'application/octet-stream', 'Cache-Control': 'no-cache', 'Last-Modified': modified,
    };
    if (/\bgzip\b/.test(req.headers['accept-encoding'] || '')) {
      body = gzipSync(body, { level: 9 });
      headers['Content-Encoding'] = 'gzip';
    }
    sent.push({ path, bytes: body.length });
    res.writeHead(200, headers).end(body);
  });
  await new Promise((ok) => server.listen(0, '127.0.0.1', ok));
  const url = `http://127.0.0.1:${server.address().port}/`;
  return { url, sent, close: () => new Promise((ok) => server.close(ok)) };
}

// Debian's chromium, quiet on a closed network: nothing it would fetch by itself.
export function Launch() {
  return chromium.launch({
    executablePath: process.env.CHROME_PATH || '/usr/bin/chromium',
    args: ['--disable-background-networking', '--disable-component-update', '--disable-sync', '--no-first-run'],
  });
}

// A fresh context and page, its clipboard readable; every request to another host is counted.
export async function OpenPage(browser, url, { width = 1280, height = 900, colorScheme = 'light', path = '' } = {}) {
  const context = await browser.newContext({
    viewport: { width, height }, colorScheme, acceptDownloads: true,
    permissions: ['clipboard-read', 'clipboard-write'],
  });
  const foreign = [];
  const origin = new URL(url).origin;
  context.on('request', (r) => { if (!r.url().startsWith(origin) && !r.url().startsWith('blob:') && !r.url().startsWith('data:')) foreign.push(r.url()); });
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (e) => errors.push(String(e)));
  page.on('console', (m) => { if (m.type() === 'error') errors.push(m.text()); });
  await page.goto(url + path);
  await page.waitForFunction(() => document.body.dataset.ready);
  return { context, page, foreign, errors };
}

// The message box's text once it is open, then closed with its first button (or the one named).
export async function TakeMessage(page, button = 0) {
  await page.waitForSelector('#MessageBox[open]');
  const text = await page.textContent('#MessageText');
  const error = await page.evaluate(() => document.getElementById('MessageBox').classList.contains('error'));
  await page.locator('#MessageButtons button').nth(button).click();
  await page.waitForSelector('#MessageBox:not([open])', { state: 'attached' });
  return { text, error };
}

export async function Panels(page) {
  return page.evaluate(() => Array.from({ length: 20 }, (_, i) => document.getElementById(`Panel${i + 1}`).textContent));
}

// marvesto-cli's run: standard output, standard error and the exit status.
export function RunCli(args, input) {
  const r = spawnSync(Cli, args, { input, encoding: input instanceof Uint8Array ? 'buffer' : 'utf8' });
  return { out: r.stdout, err: r.stderr, status: r.status };
}

export function CliBytes(args) {
  return execFileSync(Cli, args);
}

// What a download gave, as bytes.
export async function Downloaded(page, action) {
  const [download] = await Promise.all([page.waitForEvent('download'), action()]);
  const path = await download.path();
  return { name: download.suggestedFilename(), bytes: readFileSync(path) };
}

export const Lines = (text) => String(text).replace(/\n\r|\r\n|\r/g, '\n').trim();
