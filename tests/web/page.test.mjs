// The page against marvesto-cli: the same values give the same panels, the same copied and saved
// text and the same refusals, in Russian and in English.

import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import { Downloaded, Launch, Lines, OpenPage, Panels, RunCli, Serve, TakeMessage } from './support.mjs';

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

// Each row: the fields as a user sets them on the page, and the same values as the tool's options.
// blink turns "Использовать" of the blink range on first.
const Rows = [
  { name: 'worked example by "=" at 50 V', voltage: '50', cli: ['--voltage', '50'] },
  { name: '"=" at 3 V: B 341', voltage: '3', int: true, cli: ['--voltage', '3', '--int'] },
  { name: '"=" at 2000 V: B 0', voltage: '2000', cli: ['--voltage', '2000'] },
  { name: 'negative C, decimal', a: '10', b: '20', c: '-1', int: true, cli: ['-a', '10', '-b', '20', '-c', '-1', '--int'] },
  { name: 'extremes of A, B, C', a: '31', b: '65535', c: '-32768', cli: ['-a', '31', '-b', '65535', '-c', '-32768'] },
  { name: 'B 256 and C 32767', a: '1', b: '256', c: '32767', int: true, cli: ['-a', '1', '-b', '256', '-c', '32767', '--int'] },
  { name: 'B 0 is calculated', a: '10', b: '0', cli: ['-a', '10', '-b', '0'] },
  {
    name: 'every option at its edge', a: '5', b: '7', update: '32767', blink: ['5', '900'], k: '1,000', jk: '0,001', jt: '999', step: '99,9',
    cli: ['-a', '5', '-b', '7', '--update', '32767', '--blink', '5:900', '--k', '1,000', '--jump-k', '0,001', '--jump-threshold', '999', '--step', '99,9'],
  },
  { name: 'K typed short: 0,1 reads 0,100', a: '3', b: '4', k: '0,1', jk: '0,25', step: '5,5', int: true, cli: ['-a', '3', '-b', '4', '--k', '0,1', '--jump-k', '0,25', '--step', '05,5', '--int'] },
  { name: 'update 0, step 00,0', a: '2', b: '9', update: '0', step: '00,0', cli: ['-a', '2', '-b', '9', '--update', '0', '--step', '00,0'] },
  { name: 'A above its range is clamped to 65535, then refused', a: '70000', cli: ['-a', '65535'] },
  { name: 'A 32 refused', a: '32', b: '1', cli: ['-a', '32', '-b', '1'] },
  { name: 'A 40 with K 0,000: only the voltage refusal', a: '40', k: '0,000', cli: ['-a', '40', '--k', '0,000'] },
  { name: 'K 0,000 too small', a: '1', b: '1', k: '0,000', cli: ['-a', '1', '-b', '1', '--k', '0,000'] },
  { name: 'K 1,001 too large', a: '1', b: '1', k: '1,001', cli: ['-a', '1', '-b', '1', '--k', '1,001'] },
  { name: 'K 9,999 too large', a: '1', b: '1', k: '9,999', cli: ['-a', '1', '-b', '1', '--k', '9,999'] },
  { name: 'large-jump K 0,000 too small', a: '1', b: '1', jk: '0,000', cli: ['-a', '1', '-b', '1', '--jump-k', '0,000'] },
  { name: 'large-jump K 1,001 too large', a: '1', b: '1', jk: '1,001', cli: ['-a', '1', '-b', '1', '--jump-k', '1,001'] },
  { name: 'English: a block', lang: 'en', a: '10', b: '20', k: '0.5', cli: ['--lang', 'en', 'text', '-a', '10', '-b', '20', '--k', '0.5'] },
  { name: 'English: K too large', lang: 'en', a: '1', b: '1', k: '1.5', cli: ['--lang', 'en', 'text', '-a', '1', '-b', '1', '--k', '1.500'] },
  { name: 'English: A 32 refused', lang: 'en', a: '32', cli: ['--lang', 'en', 'text', '-a', '32'] },
];

async function Fill(page, id, value) {
  const field = page.locator(`#${id}`);
  await field.fill(value);
  await field.blur();
}

async function SetRow(page, row) {
  if (row.voltage !== undefined) {
    await Fill(page, 'Edit1', row.voltage);
  }
  for (const [key, id] of [['a', 'SpinEdit1'], ['b', 'SpinEdit2'], ['c', 'SpinEdit3'], ['update', 'SpinEdit4'],
    ['k', 'MaskEdit1'], ['jk', 'MaskEdit2'], ['jt', 'SpinEdit7'], ['step', 'MaskEdit4']])
    if (row[key] !== undefined) await Fill(page, id, row[key]);
  if (row.blink) {
    await page.check('#CheckBox1');
    await Fill(page, 'SpinEdit5', row.blink[0]);
    await Fill(page, 'SpinEdit6', row.blink[1]);
  }
  if (row.int) await page.check('#RadioButton1');
}

// The tool's two lines as the panels show them: cells 0..11 and 16..23.
function CliPanels(text) {
  const [first, second] = text.split('\r\n');
  const cells = [...first.trim().split(' '), ...second.trim().split(' ')];
  return [...cells.slice(0, 12), ...cells.slice(16, 24)];
}

// The tool's refusal without the line that names its option.
const CliRefusal = (err) => Lines(err).split('\n').filter((l) => !/^\(-a\/--multiplier|^\(-a\/--multiplier/.test(l) && !/^\(/.test(l)).join('\n');

describe('the calculation against marvesto-cli', () => {
  for (const row of Rows) {
    test(row.name, async () => {
      const { context, page } = await OpenPage(browser, server.url, { path: row.lang ? `?lang=${row.lang}` : '' });
      try {
        await SetRow(page, row);
        const args = row.cli[0] === '--lang' ? row.cli : ['text', ...row.cli];
        const cli = RunCli(args);
        if (row.voltage !== undefined) await page.click('#Button2');
        else await page.click('#Button1');
        if (cli.status !== 0) {
          assert.equal(cli.status, 1, cli.err);
          const message = await TakeMessage(page);
          assert.equal(Lines(message.text), CliRefusal(cli.err));
          assert.equal(message.error, false, 'a refusal goes to the message box, not the error report');
          assert.deepEqual(await Panels(page), Array(20).fill('0'), 'a refusal leaves the panels');
          return;
        }
        assert.deepEqual(await Panels(page), CliPanels(cli.out));
        await page.click('#Button4');
        assert.equal(await page.evaluate(() => navigator.clipboard.readText()), cli.out.replace(/\r\n$/, ''));
        const saved = await Downloaded(page, () => page.click('#Button3'));
        assert.equal(saved.bytes.toString('latin1'), cli.out, '"Сохранить" writes the tool\'s two lines, CR LF each');
      } finally {
        await context.close();
      }
    });
  }
});

describe('the window\'s behaviour', () => {
  test('"=" shows the caption, and 0 V leaves A at 10 and the rest as it was, after the error', async () => {
    const { context, page } = await OpenPage(browser, server.url);
    try {
      await page.click('#Button2');
      const caption = RunCli(['text', '--voltage', '50']).err.split('\n').slice(0, 3);
      assert.deepEqual((await page.innerText('#Label6')).split('\n'), caption);
      await Fill(page, 'SpinEdit2', '7');
      await Fill(page, 'SpinEdit1', '3');
      await Fill(page, 'Edit1', '0');
      await page.click('#Button2');
      const message = await TakeMessage(page);
      assert.equal(message.text, 'Division by zero.');
      assert.equal(message.error, true);
      assert.equal(await page.inputValue('#SpinEdit1'), '10');
      assert.equal(await page.inputValue('#SpinEdit2'), '7');
      await Fill(page, 'Edit1', 'abc');
      await Fill(page, 'SpinEdit1', '3');
      await page.click('#Button2');
      assert.match((await TakeMessage(page)).text, /'abc' is not a valid integer value/);
      assert.equal(await page.inputValue('#SpinEdit1'), '3', 'a text that is no number changes nothing');
    } finally {
      await context.close();
    }
  });

  test('the option boxes put in their values, switched off and on', async () => {
    const { context, page } = await OpenPage(browser, server.url);
    try {
      const value = (id) => page.inputValue(`#${id}`);
      await Fill(page, 'MaskEdit2', '0,5');
      await Fill(page, 'SpinEdit7', '77');
      await page.uncheck('#CheckBox3');
      assert.deepEqual([await value('MaskEdit2'), await value('SpinEdit7')], ['1,000', '999']);
      assert.equal(await page.isDisabled('#MaskEdit2'), true);
      await page.check('#CheckBox3');
      assert.deepEqual([await value('MaskEdit2'), await value('SpinEdit7')], ['0,750', '5']);
      await page.uncheck('#CheckBox2');
      assert.equal(await value('MaskEdit1'), '1,000');
      await page.uncheck('#CheckBox4');
      assert.equal(await value('MaskEdit4'), '00,0');
      await page.check('#CheckBox1');
      await Fill(page, 'SpinEdit5', '12');
      await page.uncheck('#CheckBox1');
      assert.deepEqual([await value('SpinEdit5'), await value('SpinEdit6')], ['0', '999']);
      // Proportional rounding off writes K 1000: 03 E8 in cells 16 and 17.
      await Fill(page, 'SpinEdit1', '1');
      await page.click('#Button1');
      const panels = await Panels(page);
      assert.deepEqual(panels.slice(12, 14), ['03', 'E8']);
    } finally {
      await context.close();
    }
  });

  test('the stale mark, INT and HEX, and a refusal that keeps the hexadecimal panels', async () => {
    const { context, page } = await OpenPage(browser, server.url);
    try {
      assert.deepEqual(await Panels(page), Array(20).fill('0'));
      await page.click('#Button2');
      assert.equal(await page.isHidden('#StaleLabel'), true);
      await Fill(page, 'SpinEdit4', '1000');
      assert.equal(await page.isVisible('#StaleLabel'), true);
      assert.equal(await page.getAttribute('#Panel1', 'class'), 'stale');
      await page.click('#Button1');
      assert.equal(await page.isHidden('#StaleLabel'), true);
      await page.check('#RadioButton1');
      assert.deepEqual((await Panels(page)).slice(0, 4), ['0', '10', '0', '20']);
      await page.check('#RadioButton2');
      await Fill(page, 'SpinEdit1', '32');
      await page.check('#RadioButton1');
      await TakeMessage(page);
      assert.deepEqual((await Panels(page)).slice(0, 4), ['00', '0A', '00', '14']);
    } finally {
      await context.close();
    }
  });

  test('a panel copies its cell with the note; Enter calculates', async () => {
    const { context, page } = await OpenPage(browser, server.url);
    try {
      await Fill(page, 'SpinEdit1', '10');
      await page.focus('#SpinEdit2');
      await page.keyboard.type('20');
      await page.keyboard.press('Enter');
      assert.equal(await page.textContent('#Panel4'), '14');
      await page.click('#Panel4');
      assert.equal(await page.evaluate(() => navigator.clipboard.readText()), '14');
      assert.match(await page.textContent('#CopyNote'), /Скопировано: 14/);
    } finally {
      await context.close();
    }
  });

  test('a masked field left with a required place empty is refused with the platform\'s words', async () => {
    const { context, page } = await OpenPage(browser, server.url);
    try {
      await page.focus('#MaskEdit1');
      await page.fill('#MaskEdit1', '');
      await page.click('#Button1');
      const message = await TakeMessage(page);
      assert.equal(message.text, 'Invalid input value.  Use escape key to abandon changes.');
      assert.equal(message.error, true);
      assert.equal(await page.evaluate(() => document.activeElement.id), 'MaskEdit1', 'the focus goes back to the field');
      assert.equal(await page.isVisible('#MessageBox'), false, 'one box, not one for the blur and one for the click');
      assert.deepEqual(await Panels(page), Array(20).fill('0'), 'nothing calculated from it');
      await page.keyboard.press('Escape');
      assert.equal(await page.inputValue('#MaskEdit1'), '0,100', 'Escape gives back what it held');
    } finally {
      await context.close();
    }
  });

  test('the calibration gives new A, B, C and calculates; a refusal clears its line', async () => {
    const { context, page } = await OpenPage(browser, server.url);
    try {
      await page.click('#Button2');
      for (const [id, v] of [['ShownEdit', '493'], ['TrueEdit', '500']]) await page.fill(`#${id}`, v);
      await page.click('#CalibrateButton');
      const cli = RunCli(['calibrate', '-a', '10', '-b', '20', '--shown', '493', '--true', '500']);
      const formula = [await page.inputValue('#SpinEdit1'), await page.inputValue('#SpinEdit2'), await page.inputValue('#SpinEdit3')];
      if (cli.status === 0) {
        assert.match(cli.out, new RegExp(`--multiplier ${formula[0]} --divisor ${formula[1]} --offset ${formula[2]}`));
      }
      assert.notEqual(await page.textContent('#CalibrationResultLabel'), '');
      await page.fill('#ShownEdit', 'x');
      await page.click('#CalibrateButton');
      await TakeMessage(page);
      assert.equal(await page.textContent('#CalibrationResultLabel'), '');
    } finally {
      await context.close();
    }
  });

  test('a correction beyond the trimmer asks first: Нет leaves the fields, Да applies it as --force', async () => {
    const { context, page } = await OpenPage(browser, server.url);
    try {
      await page.fill('#Edit1', '30');
      await page.click('#Button2');
      const Formula = () => Promise.all(['SpinEdit1', 'SpinEdit2', 'SpinEdit3'].map((id) => page.inputValue(`#${id}`)));
      const before = await Formula();
      const args = ['calibrate', '-a', before[0], '-b', before[1], '-c', before[2], '--shown', '297', '--true', '30'];
      const refused = RunCli(args);
      assert.notEqual(refused.status, 0, 'the tool refuses the slip without --force');
      for (const [id, v] of [['ShownEdit', '297'], ['TrueEdit', '30']]) await page.fill(`#${id}`, v);

      await page.click('#CalibrateButton');
      const asked = Lines((await TakeMessage(page, 1)).text).split('\n');
      assert.match(asked[0], /^Показания различаются в 9,9 раза: проверьте запятую/);
      // The tool gives the same slip, then its own last line about --force.
      assert.deepEqual(asked.slice(0, -1), Lines(refused.err).split('\n').slice(0, -1));
      assert.equal(asked.at(-1), 'Всё равно применить?');
      assert.deepEqual(await Formula(), before, '"Нет" changes nothing');
      assert.equal(await page.textContent('#CalibrationResultLabel'), '');

      await page.click('#CalibrateButton');
      await TakeMessage(page, 0);
      const forced = RunCli([...args, '--force']);
      assert.equal(forced.status, 0);
      const after = await Formula();
      assert.match(forced.out, new RegExp(`--multiplier ${after[0]} --divisor ${after[1]} --offset ${after[2]}`));
      assert.notDeepEqual(after, before);
      assert.notEqual(await page.textContent('#CalibrationResultLabel'), '');

      // Readings within the trimmer's span are applied without a question.
      for (const [id, v] of [['ShownEdit', '493'], ['TrueEdit', '500']]) await page.fill(`#${id}`, v);
      await page.click('#CalibrateButton');
      await page.waitForFunction(() => document.getElementById('CalibrationResultLabel').textContent !== '');
      assert.equal(await page.isVisible('#MessageBox'), false);
    } finally {
      await context.close();
    }
  });

  // The preset's notes beside the tool's: the danger line, the split R1 (pointing to the dialog
  // here, to `divider` there) and the values that mean nothing.
  const NoteRows = [
    { voltage: '300', danger: true, split: true },
    { voltage: '61', danger: true, split: false },
    { voltage: '60', danger: false, split: false },
    { voltage: '6', danger: false, split: false },
    { voltage: '5', meaningless: true },
    { voltage: '-5', meaningless: true },
  ];
  test('"=" shows the notes the tool gives for the same voltage, while its formula stays', async () => {
    const { context, page } = await OpenPage(browser, server.url);
    try {
      for (const row of NoteRows) {
        await page.fill('#Edit1', row.voltage);
        await page.click('#Button2');
        if (await page.isVisible('#MessageBox')) await TakeMessage(page); // -5 V gives B = 0
        const tool = Lines(RunCli(['text', `--voltage=${row.voltage}`]).err).split('\n');
        const danger = await page.isVisible('#TouchDangerLabel');
        assert.equal(danger, !!row.danger, `${row.voltage} V: danger line`);
        if (danger) assert.ok(tool.includes(await page.textContent('#TouchDangerLabel')), `${row.voltage} V: ${tool}`);
        const split = await page.isVisible('#SplitR1Label');
        assert.equal(split, !!row.split, `${row.voltage} V: split R1`);
        assert.equal(tool.some((l) => l.includes('marvesto-cli divider')), !!row.split, `${row.voltage} V: the tool's split`);
        if (split) assert.match(await page.textContent('#SplitR1Label'), /Подобрать резисторы/);
        const scale = Lines(await page.textContent('#ScaleLabel')).split('\n');
        assert.equal(tool.includes(scale.at(-1)), !!row.meaningless, `${row.voltage} V: the line under the formula`);
        if (row.meaningless) assert.match(await page.getAttribute('#ScaleLabel', 'class'), /warning/);
      }
      // Another formula is no longer the preset's: its notes go.
      await page.fill('#Edit1', '300');
      await page.click('#Button2');
      await page.fill('#SpinEdit1', '11');
      await page.press('#SpinEdit1', 'Tab');
      assert.equal(await page.isVisible('#TouchDangerLabel'), false);
      assert.equal(await page.isVisible('#SplitR1Label'), false);
    } finally {
      await context.close();
    }
  });
});

describe('the address', () => {
  test('carries the fields: a link opens the same fields and block', async () => {
    const { context, page } = await OpenPage(browser, server.url);
    let link;
    try {
      await page.click('#Button2');
      await Fill(page, 'SpinEdit4', '1000');
      await page.check('#RadioButton1');
      await page.uncheck('#CheckBox4');
      link = page.url();
      assert.match(link, /#./);
    } finally {
      await context.close();
    }
    const opened = await OpenPage(browser, link.replace(/#.*/, ''), { path: link.slice(link.indexOf('#')) });
    try {
      const page = opened.page;
      assert.equal(await page.inputValue('#SpinEdit4'), '1000');
      assert.equal(await page.isChecked('#RadioButton1'), true);
      assert.equal(await page.isChecked('#CheckBox4'), false);
      const cli = RunCli(['text', '--voltage', '50', '--update', '1000', '--step', '00,0', '--int']);
      assert.deepEqual(await Panels(page), CliPanels(cli.out));
    } finally {
      await opened.context.close();
    }
  });

  test('a link the core refuses opens with the refusal and the fields as they start', async () => {
    const { context, page } = await OpenPage(browser, server.url, { path: '#multiplier=abc&divisor=20' });
    try {
      const message = await TakeMessage(page);
      assert.match(message.text, /abc/);
      assert.equal(await page.inputValue('#SpinEdit2'), '0');
      assert.deepEqual(await Panels(page), Array(20).fill('0'));
    } finally {
      await context.close();
    }
  });
});
