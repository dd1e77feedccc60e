// The page as a site: what its first load transfers and how soon it shows a block, offline once
// loaded, at a phone's width, no request to another host, the keyboard's order, the message box's
// focus, English remembered, and axe-core's checks in both schemes.

import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { createRequire } from 'node:module';
import { after, before, describe, test } from 'node:test';
import { Launch, OpenPage, Panels, RunCli, Serve, TakeMessage, WebDir } from './support.mjs';

const require = createRequire(import.meta.url);
const AxeSource = readFileSync(require.resolve('axe-core/axe.min.js'), 'utf8');

let server;
let browser;
before(async () => {
  server = await Serve();
  browser = await Launch();
});
after(async () => {
  await browser?.close();
  await server?.close();
});

const FirstLoadLimit = 150 * 1024;
const FirstBlockLimitMs = 300;

describe('the site', () => {
  test('first load within 150 KB compressed, no sheet module, nothing from another host', async () => {
    server.sent.length = 0;
    const { context, page, foreign, errors } = await OpenPage(browser, server.url);
    try {
      await page.evaluate(() => navigator.serviceWorker.ready.then(() => true));
      const bytes = server.sent.reduce((sum, r) => sum + r.bytes, 0);
      const paths = server.sent.map((r) => r.path);
      console.log(`first load: ${bytes} bytes compressed in ${paths.length} requests`);
      assert.ok(bytes <= FirstLoadLimit, `${bytes} bytes: ${paths.join(' ')}`);
      assert.ok(!paths.some((p) => /sheet/.test(p) && !/sw\.js/.test(p)) || paths.every((p) => !/marvesto-sheet\.wasm/.test(p)),
        'the sheet module loads only for a sheet');
      assert.deepEqual(foreign, []);
      assert.deepEqual(errors, []);
    } finally {
      await context.close();
    }
  });

  test('a link shows its first block within 300 ms of navigation', async () => {
    const cli = RunCli(['text', '--voltage', '50']);
    const { context, page } = await OpenPage(browser, server.url);
    try {
      const link = page.url().replace(/#.*/, '');
      await page.click('#Button2');
      const hash = new URL(page.url()).hash;
      const times = [];
      for (let i = 0; i < 5; ++i) {
        await page.goto('about:blank');
        await page.goto(link + hash);
        await page.waitForFunction(() => document.getElementById('Panel4')?.textContent === '14');
        times.push(await page.evaluate(() => performance.now()));
      }
      times.sort((a, b) => a - b);
      console.log(`navigation to the first block: ${times.map((t) => t.toFixed(0)).join(', ')} ms (median ${times[2].toFixed(0)})`);
      assert.ok(times[2] <= FirstBlockLimitMs, `median ${times[2]} ms`);
      assert.equal((await Panels(page)).join(' '), [...cli.out.split('\r\n')[0].trim().split(' ').slice(0, 12), ...cli.out.split('\r\n')[1].split(' ')].join(' '));
    } finally {
      await context.close();
    }
  });

  test('offline once loaded: it opens again and calculates', async () => {
    const { context, page } = await OpenPage(browser, server.url);
    try {
      await page.evaluate(() => navigator.serviceWorker.ready);
      // The worker takes the page over on its next load.
      await page.reload();
      await page.waitForFunction(() => document.body.dataset.ready && navigator.serviceWorker.controller);
      await context.setOffline(true);
      await page.reload();
      await page.waitForFunction(() => document.body.dataset.ready === 'true');
      await page.click('#Button2');
      assert.equal(await page.textContent('#Panel4'), '14');
      // English too: its texts were kept.
      await page.click('#LanguageButton');
      await page.waitForFunction(() => document.documentElement.lang === 'en');
      assert.equal(await page.textContent('#Button1'), 'Calculate');
    } finally {
      await context.close();
    }
  });

  test('installable: the manifest and its icons', async () => {
    const { context, page } = await OpenPage(browser, server.url);
    try {
      const manifest = await page.evaluate(async () => (await fetch(document.querySelector('link[rel=manifest]').href)).json());
      assert.equal(manifest.display, 'standalone');
      for (const icon of manifest.icons) {
        const ok = await page.evaluate(async (src) => (await fetch(src)).ok, icon.src);
        assert.ok(ok, icon.src);
      }
      assert.ok(manifest.icons.some((i) => i.sizes === '192x192' && i.type === 'image/png'));
      await page.evaluate(() => navigator.serviceWorker.ready.then(() => true));
      const cdp = await context.newCDPSession(page);
      const { installabilityErrors } = await cdp.send('Page.getInstallabilityErrors');
      console.log(`installability errors: ${JSON.stringify(installabilityErrors)}`);
      // A context of a test is the browser's private one, which never installs; nothing else may stand.
      assert.deepEqual(installabilityErrors.filter((e) => e.errorId !== 'in-incognito'), []);
      const { errors: manifestErrors } = await cdp.send('Page.getAppManifest');
      assert.deepEqual(manifestErrors, []);
    } finally {
      await context.close();
    }
  });

  for (const colorScheme of ['light', 'dark']) {
    test(`a phone's width, ${colorScheme}: no sideways scrolling, axe finds nothing`, async () => {
      const { context, page } = await OpenPage(browser, server.url, { width: 390, height: 844, colorScheme });
      try {
        await page.click('#Button2');
        const width = await page.evaluate(() => document.documentElement.scrollWidth);
        assert.ok(width <= 390, `${width} px wide`);
        await page.addScriptTag({ content: AxeSource });
        const violations = await page.evaluate(async () => (await window.axe.run(document)).violations);
        assert.deepEqual(violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target).join(' ')}`), []);
      } finally {
        await context.close();
      }
    });
  }

  test('axe finds nothing in the open dialogs either', async () => {
    const { context, page } = await OpenPage(browser, server.url);
    try {
      await page.addScriptTag({ content: AxeSource });
      const check = async () => (await page.evaluate(async () => (await window.axe.run(document)).violations))
        .map((v) => `${v.id}: ${v.nodes.map((n) => n.target).join(' ')}`);
      for (const [open, close] of [['#DesignDividerButton', '#CloseButton'], ['#DisplayModelButton', '#ModelCloseButton'], ['#Button5', '#OKButton']]) {
        await page.click(open);
        assert.deepEqual(await check(), [], open);
        await page.click(close);
      }
    } finally {
      await context.close();
    }
  });
});

describe('About', () => {
  test('the version and the maker\'s site as the build gives them; OK closes it and gives the focus back', async () => {
    const facts = JSON.parse(readFileSync(join(WebDir, 'version.json'), 'utf8'));
    const { context, page } = await OpenPage(browser, server.url);
    try {
      await page.focus('#Button5');
      await page.keyboard.press('Enter');
      await page.waitForSelector('#AboutBox[open]');
      assert.equal(await page.textContent('#AboutVersion'), facts.aboutVersion);
      assert.equal(await page.getAttribute('#AboutLabel9', 'href'), facts.homepage);
      assert.equal(await page.textContent('#Label40'), `${facts.homepage}/firmware`);
      assert.equal(await page.evaluate(() => document.activeElement.id), 'OKButton');
      await page.keyboard.press('Enter');
      await page.waitForSelector('#AboutBox:not([open])', { state: 'attached' });
      assert.equal(await page.evaluate(() => document.activeElement.id), 'Button5');
    } finally {
      await context.close();
    }
  });
});

describe('keyboard and focus', () => {
  test('Tab goes in the window\'s order', async () => {
    const { context, page } = await OpenPage(browser, server.url);
    try {
      await page.uncheck('#CheckBox1').catch(() => {});
      await page.check('#CheckBox1');
      await page.focus('#RadioButton2');
      const order = ['RadioButton2', 'Button3', 'Button4', 'Button1', 'Edit1', 'Button2', 'DesignDividerButton',
        'SpinEdit1', 'SpinEdit2', 'SpinEdit3', 'ShownEdit', 'TrueEdit', 'SecondShownEdit', 'SecondTrueEdit',
        'CalibrateButton', 'SpinEdit4', 'CheckBox1', 'SpinEdit5', 'SpinEdit6', 'MaskEdit1', 'CheckBox2', 'MaskEdit2',
        'CheckBox3', 'SpinEdit7', 'CheckBox4', 'MaskEdit4', 'DisplayModelButton', 'Label40', 'SaveEepromButton',
        'PatchFirmwareButton', 'LoadBlockButton', 'Button5'];
      const seen = [await page.evaluate(() => document.activeElement.id)];
      for (let i = 1; i < order.length; ++i) {
        await page.keyboard.press('Tab');
        seen.push(await page.evaluate(() => document.activeElement.id));
      }
      assert.deepEqual(seen, order);
    } finally {
      await context.close();
    }
  });

  test('the message box takes the focus and gives it back', async () => {
    const { context, page } = await OpenPage(browser, server.url);
    try {
      await page.fill('#SpinEdit1', '32');
      await page.focus('#Button1');
      await page.keyboard.press('Enter');
      await page.waitForSelector('#MessageBox[open]');
      assert.equal(await page.evaluate(() => document.activeElement.closest('dialog')?.id), 'MessageBox');
      await page.keyboard.press('Enter');
      await page.waitForSelector('#MessageBox:not([open])', { state: 'attached' });
      assert.equal(await page.evaluate(() => document.activeElement.id), 'Button1');
    } finally {
      await context.close();
    }
  });

  test('every field has its label', async () => {
    const { context, page } = await OpenPage(browser, server.url);
    try {
      const unnamed = await page.evaluate(() => [...document.querySelectorAll('main input:not([type=file]), main select')]
        .filter((el) => !(el.labels && el.labels.length) && !el.getAttribute('aria-labelledby') && !el.getAttribute('aria-label'))
        .map((el) => el.id));
      assert.deepEqual(unnamed, []);
    } finally {
      await context.close();
    }
  });
});

describe('the language', () => {
  test('?lang=en shows the window\'s English and is remembered; the switch goes back', async () => {
    const { context, page } = await OpenPage(browser, server.url, { path: '?lang=en' });
    try {
      assert.equal(await page.textContent('#Button1'), 'Calculate');
      assert.equal(await page.inputValue('#MaskEdit1'), '0.100');
      await page.goto(server.url);
      await page.waitForFunction(() => document.body.dataset.ready);
      assert.equal(await page.textContent('#Button1'), 'Calculate', 'remembered without ?lang');
      await page.click('#LanguageButton');
      await page.waitForFunction(() => document.documentElement.lang === 'ru');
      assert.equal(await page.textContent('#Button1'), 'Рассчитать');
      assert.equal(await page.inputValue('#MaskEdit1'), '0,100');
      await page.fill('#SpinEdit1', '32');
      await page.click('#Button1');
      assert.match((await TakeMessage(page)).text, /Слишком большое значение/);
    } finally {
      await context.close();
    }
  });

  test('every window text in English, none left Russian', async () => {
    const { context, page } = await OpenPage(browser, server.url, { path: '?lang=en' });
    try {
      await page.click('#Button2');
      const russian = await page.evaluate(() => [...document.querySelectorAll('[data-tr], [data-tr-title]')]
        .flatMap((el) => [el.hasAttribute('data-tr') ? el.textContent : '', el.title || ''])
        .filter((text) => /[А-Яа-яЁё]/.test(text)));
      assert.deepEqual(russian, []);
    } finally {
      await context.close();
    }
  });
});
