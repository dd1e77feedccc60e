// The programmer's files and the divider on the page against marvesto-cli: the EEPROM and the
// patched firmware byte for byte, a block loaded back by the picker and by a drop, the divider's
// report and parts, and the build sheet's text.

import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { copyFileSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join, resolve } from 'node:path';
import { after, before, describe, test } from 'node:test';
import { fileURLToPath } from 'node:url';
import { CliBytes, Downloaded, Launch, Lines, OpenPage, Panels, RunCli, Serve, TakeMessage } from './support.mjs';

const fixtures = resolve(dirname(fileURLToPath(import.meta.url)), '..', 'firmware', 'fixtures');
let server;
let browser;
let scratch;
let firmware688;

before(async () => {
  server = await Serve();
  browser = await Launch();
  scratch = mkdtempSync(join(tmpdir(), 'marvesto-web-'));
  // Assembled by gpasm, the reference for PIC16 hex files, as the core's own tests have it.
  firmware688 = join(scratch, 'voltmeter688.hex');
  if (process.env.MARVESTO_FIXTURES) copyFileSync(join(process.env.MARVESTO_FIXTURES, 'voltmeter688.hex'), firmware688);
  else execFileSync('gpasm', ['-o', firmware688, join(fixtures, 'voltmeter688.asm')], { cwd: scratch });
});
after(async () => {
  await browser?.close();
  await server?.close();
  if (scratch) rmSync(scratch, { recursive: true, force: true });
});

async function Fill(page, id, value) {
  await page.locator(`#${id}`).fill(value);
  await page.locator(`#${id}`).blur();
}

// Each row: fields on the page, the same as options; all write a block the firmware can work with.
const Blocks = [
  { name: 'worked example', voltage: '50', cli: ['--voltage', '50'] },
  { name: 'C negative, update 1000', a: '7', b: '9', c: '-300', update: '1000', cli: ['-a', '7', '-b', '9', '-c', '-300', '--update', '1000'] },
  { name: 'rounding off', a: '1', b: '2', off: ['CheckBox2', 'CheckBox3', 'CheckBox4'],
    cli: ['-a', '1', '-b', '2', '--k', '1,000', '--jump-k', '1,000', '--jump-threshold', '999', '--step', '00,0'] },
];

async function SetBlock(page, row) {
  if (row.voltage) {
    await Fill(page, 'Edit1', row.voltage);
    await page.click('#Button2');
  }
  for (const [key, id] of [['a', 'SpinEdit1'], ['b', 'SpinEdit2'], ['c', 'SpinEdit3'], ['update', 'SpinEdit4']])
    if (row[key] !== undefined) await Fill(page, id, row[key]);
  for (const box of row.off ?? []) await page.uncheck(`#${box}`);
}

describe('the programmer\'s files against marvesto-cli', () => {
  for (const row of Blocks) {
    test(`EEPROM and patched firmware: ${row.name}`, async () => {
      const { context, page } = await OpenPage(browser, server.url);
      try {
        await SetBlock(page, row);
        const eeprom = await Downloaded(page, () => page.click('#SaveEepromButton'));
        assert.equal(eeprom.name, 'eeprom.hex');
        assert.deepEqual(eeprom.bytes, Buffer.from(RunCli(['eeprom', ...row.cli]).out, 'latin1'));
        assert.match(await page.textContent('#FileHintLabel'), /eeprom\.hex/);

        const chooser = page.waitForEvent('filechooser');
        await page.click('#PatchFirmwareButton');
        const [patched] = await Promise.all([page.waitForEvent('download'), (await chooser).setFiles(firmware688)]);
        assert.equal(patched.suggestedFilename(), 'voltmeter688-params.hex');
        const expected = CliBytes(['patch', ...row.cli, firmware688]);
        assert.deepEqual(readFileSync(await patched.path()), expected);
      } finally {
        await context.close();
      }
    });
  }

  // Each row: a block the firmware cannot work with, set on the page, and the same as options.
  const Faulty = [
    { name: 'B 0', set: async (page) => Fill(page, 'SpinEdit1', '10'), cli: ['-a', '10'] },
    {
      name: 'blink from 500 to 100',
      set: async (page) => {
        await Fill(page, 'Edit1', '50');
        await page.click('#Button2');
        await page.check('#CheckBox1');
        await Fill(page, 'SpinEdit5', '500');
        await Fill(page, 'SpinEdit6', '100');
      },
      cli: ['--voltage', '50', '--blink', '500:100'],
    },
  ];
  for (const row of Faulty) {
    test(`a block the firmware cannot work with is asked about; "Нет" writes nothing: ${row.name}`, async () => {
      const { context, page } = await OpenPage(browser, server.url);
      try {
        await row.set(page);
        await page.click('#SaveEepromButton');
        const question = await TakeMessage(page, 1);
        const cli = RunCli(['eeprom', ...row.cli]);
        assert.equal(cli.status, 1);
        // The faults are the tool's own lines before its last.
        const faults = Lines(cli.err).split('\n').slice(0, -1);
        assert.ok(faults.length > 0);
        assert.deepEqual(Lines(question.text).split('\n').slice(0, faults.length), faults);
        assert.doesNotMatch(await page.textContent('#FileHintLabel'), /Записано/);
        await page.click('#SaveEepromButton');
        await page.waitForSelector('#MessageBox[open]');
        const [download] = await Promise.all([page.waitForEvent('download'), page.locator('#MessageButtons button').nth(0).click()]);
        const forced = RunCli(['eeprom', ...row.cli, '--force']).out;
        assert.equal(readFileSync(await download.path()).toString('latin1'), forced);

        // Patching asks the same; "Да" writes what the tool writes with --force.
        assert.notEqual(RunCli(['patch', ...row.cli, firmware688]).status, 0);
        await page.click('#PatchFirmwareButton');
        await page.waitForSelector('#MessageBox[open]');
        assert.deepEqual(Lines(await page.textContent('#MessageText')).split('\n').slice(0, faults.length), faults);
        const chooser = page.waitForEvent('filechooser');
        await page.locator('#MessageButtons button').nth(0).click();
        const [patched] = await Promise.all([page.waitForEvent('download'), (await chooser).setFiles(firmware688)]);
        assert.deepEqual(readFileSync(await patched.path()), CliBytes(['patch', ...row.cli, '--force', firmware688]));
      } finally {
        await context.close();
      }
    });
  }

  test('firmware that is no hex is refused naming the file', async () => {
    const { context, page } = await OpenPage(browser, server.url);
    try {
      await page.click('#Button2');
      const bad = join(scratch, 'notes.hex');
      writeFileSync(bad, 'hello\n');
      const chooser = page.waitForEvent('filechooser');
      await page.click('#PatchFirmwareButton');
      await (await chooser).setFiles(bad);
      const message = await TakeMessage(page);
      assert.equal(message.error, true);
      assert.match(message.text, /notes\.hex/);
      const cli = RunCli(['patch', '--voltage', '50', bad]);
      assert.equal(cli.status, 1);
      assert.ok(Lines(message.text).startsWith(Lines(cli.err).split(':')[0]), `${message.text} / ${cli.err}`);
    } finally {
      await context.close();
    }
  });
});

describe('a block loaded back', () => {
  test('from the saved text by the picker and from the EEPROM by a drop: the same fields as `read`', async () => {
    const values = ['-a', '7', '-b', '9', '-c', '-300', '--update', '1000', '--blink', '3:700', '--k', '0,250', '--step', '01,5'];
    const saved = join(scratch, 'saved.txt');
    writeFileSync(saved, RunCli(['text', ...values]).out);
    const eeprom = join(scratch, 'block.hex');
    writeFileSync(eeprom, RunCli(['eeprom', ...values]).out);
    const read = RunCli(['read', saved]).out.trim();
    const { context, page } = await OpenPage(browser, server.url);
    try {
      const chooser = page.waitForEvent('filechooser');
      await page.click('#LoadBlockButton');
      await (await chooser).setFiles(saved);
      await page.waitForFunction(() => document.getElementById('SpinEdit1').value === '7');
      const fields = async () => page.evaluate(() => ['SpinEdit1', 'SpinEdit2', 'SpinEdit3', 'SpinEdit4', 'SpinEdit5', 'SpinEdit6', 'MaskEdit1', 'MaskEdit4']
        .map((id) => document.getElementById(id).value));
      assert.deepEqual(await fields(), ['7', '9', '-300', '1000', '3', '700', '0,250', '01,5']);
      assert.equal(await page.isChecked('#CheckBox1'), true);
      assert.match(read, /--multiplier 7 --divisor 9 --offset -300 --update 1000 --blink 3:700 --k 0,250/);
      assert.match(await page.textContent('#FileHintLabel'), /Загружено: saved\.txt/);
      const text = RunCli(['text', ...values]).out.split('\r\n');
      assert.deepEqual(await Panels(page), [...text[0].trim().split(' ').slice(0, 12), ...text[1].split(' ')]);

      // A drop: the file's bytes as the browser hands them over.
      await page.reload();
      await page.waitForFunction(() => document.body.dataset.ready);
      const bytes = [...readFileSync(eeprom)];
      const transfer = await page.evaluateHandle((data) => {
        const t = new DataTransfer();
        t.items.add(new File([new Uint8Array(data)], 'block.hex'));
        return t;
      }, bytes);
      await page.dispatchEvent('#TabSheet2', 'drop', { dataTransfer: transfer });
      await page.waitForFunction(() => document.getElementById('SpinEdit1').value === '7');
      assert.deepEqual(await fields(), ['7', '9', '-300', '1000', '3', '700', '0,250', '01,5']);
    } finally {
      await context.close();
    }
  });

  test('a file that holds no block is refused and changes no field', async () => {
    const bad = join(scratch, 'nothing.txt');
    writeFileSync(bad, 'not a block\r\n');
    const { context, page } = await OpenPage(browser, server.url);
    try {
      const chooser = page.waitForEvent('filechooser');
      await page.click('#LoadBlockButton');
      await (await chooser).setFiles(bad);
      const message = await TakeMessage(page);
      assert.equal(message.error, true);
      assert.match(message.text, /nothing\.txt/);
      assert.equal(await page.inputValue('#SpinEdit4'), '200');
      assert.equal(RunCli(['read', bad]).status, 1);
    } finally {
      await context.close();
    }
  });
});

describe('the divider and its sheet', () => {
  for (const [volts, series, size] of [['50', 'E24', '0.25'], ['12', 'E96', '0.25'], ['400', 'E12', '1']]) {
    test(`${volts} V, ${series}, ${size} W: report, parts and the sheet's text`, async () => {
      const cli = JSON.parse(RunCli(['divider', '--voltage', volts, '--series', series, '--resistor', size, '--json']).out);
      const csv = RunCli(['divider', '--voltage', volts, '--series', series, '--resistor', size, '--csv']).out;
      const { context, page } = await OpenPage(browser, server.url);
      try {
        await Fill(page, 'Edit1', volts);
        await page.click('#Button2');
        await page.click('#DesignDividerButton');
        await page.check(`#DividerDialog input[name=Series][value="${series}"]`);
        await page.check(`#DividerDialog input[name=Size][value="${size}"]`);
        // The report as "Скопировать в буфер" copies it is the tool's.
        const plain = RunCli(['divider', '--voltage', volts, '--series', series, '--resistor', size]);
        await page.click('#CopyButton');
        assert.equal(Lines(await page.evaluate(() => navigator.clipboard.readText())), Lines(plain.out + plain.err));
        const parts = await page.$$eval('#PartsList tbody tr', (trs) => trs.map((tr) => tr.cells[0].textContent));
        assert.deepEqual(parts, csv.trim().split('\n').slice(1).map((line) => line.split(',')[0]), 'a row a part, as the CSV has');
        const formula = await page.textContent('#DisplayFormulaLabel');
        assert.match(formula, new RegExp(`A = ${cli.display_multiplier}, B = ${cli.display_divisor}, C = 0`));
        const warnings = (await page.textContent('#WarningLabel')).split('\n').filter(Boolean);
        assert.ok(warnings.length >= cli.warnings.length);

        const before = server.sent.length;
        const sheet = await Downloaded(page, () => page.click('#SheetButton'));
        const fetched = server.sent.slice(before).filter((r) => /marvesto-sheet/.test(r.path));
        if (fetched.length)
          console.log(`the sheet's module: ${fetched.reduce((n, r) => n + r.bytes, 0)} bytes compressed (${fetched.map((r) => r.path).join(' ')})`);
        assert.match(sheet.name, new RegExp(`${volts} В\\.pdf$`));
        const mine = join(scratch, `page-${volts}.pdf`);
        writeFileSync(mine, sheet.bytes);
        const theirs = join(scratch, `cli-${volts}.pdf`);
        // The sheet's block is the fields' block, as "=" left them.
        const [a, b, c] = await Promise.all(['SpinEdit1', 'SpinEdit2', 'SpinEdit3'].map((id) => page.inputValue(`#${id}`)));
        const args = ['sheet', '--voltage', volts, '-a', a, '-b', b, '-c', c, '--series', series, '--resistor', size, '-o', theirs];
        const made = RunCli(args);
        assert.equal(made.status, 0, made.err);
        const text = (file) => execFileSync('pdftotext', ['-layout', file, '-']).toString()
          .replace(/\d{2}\.\d{2}\.\d{4}|\d{4}-\d{2}-\d{2}/g, 'DATE');
        assert.equal(text(mine), text(theirs));
      } finally {
        await context.close();
      }
    });
  }
});

describe('the divider refused, and the display model', () => {
  test('3 V: no divider needed, the display\'s formula and the protection parts as the tool gives them, no sheet', async () => {
    // The tool's first line; it goes on with the display's formula for the voltage.
    const cli = RunCli(['divider', '--voltage', '3']);
    const word = Lines(cli.out + cli.err).split('\n')[0];
    const { context, page } = await OpenPage(browser, server.url);
    try {
      await Fill(page, 'Edit1', '3');
      await page.click('#DesignDividerButton');
      assert.equal(Lines(await page.textContent('#WarningLabel')), word);
      assert.equal(await page.isDisabled('#SheetButton'), true);
      // The display's formula and the protection parts, as the tool gives them.
      assert.equal(Lines(await page.textContent('#ReportText')), Lines(cli.out).split('\n')[1]);
      const csv = RunCli(['divider', '--voltage', '3', '--csv']).out;
      const parts = await page.$$eval('#PartsList tbody tr', (trs) => trs.map((tr) => tr.cells[0].textContent));
      assert.deepEqual(parts, csv.trim().split('\n').slice(1).map((line) => line.split(',')[0]));
      assert.equal(await page.isDisabled('#TakeFormulaButton'), false);
    } finally {
      await context.close();
    }
  });

  for (const [kind, signal, firmware] of [['smallStep', 'small', '5'], ['largeStep', 'step', '5'], ['ramp', 'ramp', '4']]) {
    test(`the model's summary is the tool's: ${signal}, firmware ${firmware}`, async () => {
      const cli = RunCli(['model', '--voltage', '50', '--x-step', '200:800', '--signal', signal, '--noise', '3', '--firmware', firmware]);
      assert.equal(cli.status, 0, cli.err);
      const { context, page } = await OpenPage(browser, server.url);
      try {
        await page.click('#Button2');
        await page.click('#DisplayModelButton');
        await page.check(`#Firmware${firmware}`);
        await page.selectOption('#Signal', kind);
        const summary = `${await page.textContent('#Settle')}\n${await page.textContent('#Spread')}`;
        assert.equal(Lines(summary), Lines(cli.err));
        assert.equal(await page.isVisible('#Plot'), true);
      } finally {
        await context.close();
      }
    });
  }
});
