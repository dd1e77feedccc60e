// The modules the page runs against marvesto-cli, in both languages, on a table of inputs: the
// block's text, every refusal, a link's values, the preset, EEPROM and patched hex files byte for byte, a block read
// back, the calibration, the divider with its parts list, the display model and the build sheet.
// Both are the same core, so any row that differs is a fault of the bindings or of the build.
import { test, after } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { loadModule, runCli, scratchFile, fixtures } from './modules.mjs';

const core = await loadModule('marvesto-calc');
const sheet = await loadModule('marvesto-sheet');

let rows = 0;
let agreeing = 0;
after(() => console.log(`comparison with marvesto-cli: ${rows} rows, ${agreeing} agree`));

// Runs each row's comparison; a row that differs is named with what each side gave.
function compareRows(name, cases, compare) {
  const differing = [];
  for (const c of cases) {
    rows++;
    const difference = compare(c);
    if (difference === undefined) agreeing++;
    else differing.push(`${name} ${JSON.stringify(c)}: ${difference}`);
  }
  assert.deepEqual(differing, []);
}

function differs(what, module, cli) {
  return module === cli ? undefined : `${what}: module ${JSON.stringify(module)}, cli ${JSON.stringify(cli)}`;
}

// The window's message box text as the command line writes it: its lines end in LF alone.
const asCliLines = (text) => text.replace(/\r\n|\n\r|\r/g, '\n');

// A refusal or error of the module against the command line's status 1 and its message, after
// what the command line warned of before it. The error report's full stop is the window's: the
// command line leaves it off after a file's name.
function sameRefusal(result, run, warned = '') {
  if (run.status !== 1) return `module refused (${result.message}), cli status ${run.status}`;
  const message = warned + asCliLines(result.message);
  return run.stderr.startsWith(message) ? undefined : differs('refusal', message, run.stderr);
}

// What the command line says on standard error of a formula before it goes on: the scale line's
// warnings.
const scaleWarnings = (formula) => core.scaleLine(formula).warnings.map((w) => `${w}\n`).join('');

const withMark = (text, mark) => text.replace(',', mark);

function cliValues(input) {
  return [
    `--multiplier=${input.Multiplier}`, `--divisor=${input.Divisor}`, `--offset=${input.Offset}`,
    `--update=${input.UpdateCycles}`, `--blink=${input.BlinkLow}:${input.BlinkHigh}`,
    `--k=${input.SmoothText}`, `--jump-k=${input.JumpSmoothText}`,
    `--jump-threshold=${input.JumpThreshold}`, `--step=${input.StepText}`,
  ];
}

// What `read` and `calibrate` print: the values options that give the block again.
function valuesLine(input) {
  return `${cliValues(input).map((o) => o.replace('=', ' ')).join(' ')}\n`;
}

// The fields of the table: every formula corner and option edge the fields can hold, one option
// at a time beside a working formula.
function inputsTable(mark) {
  const defaults = { ...core.defaults() };
  const inputs = [];
  let n = 0;
  for (const a of [0, 1, 10, 22, 31, 32, 65535])
    for (const b of [0, 1, 41, 75, 1023, 65535])
      for (const c of [-32768, -1, 0, 7, 32767])
        inputs.push({ ...defaults, Multiplier: a, Divisor: b, Offset: c, Base: n++ % 2 ? 'int' : 'hex' });
  const base = { ...defaults, Multiplier: 10, Divisor: 41, Offset: 0 };
  const variations = [
    ...[0, 1, 32767].map((v) => ({ UpdateCycles: v })),
    ...[[100, 200], [999, 0], [500, 500], [0, 0], [998, 999]].map(([l, h]) => ({ BlinkLow: l, BlinkHigh: h })),
    ...['0,000', '0,001', '0,100', '0,999', '1,000', '9,999'].map((k) => ({ SmoothText: withMark(k, mark) })),
    ...['0,000', '0,001', '0,999', '1,000', '5,000'].map((k) => ({ JumpSmoothText: withMark(k, mark) })),
    ...[0, 998, 999].map((t) => ({ JumpThreshold: t })),
    ...['00,0', '00,1', '10,0', '99,9'].map((s) => ({ StepText: withMark(s, mark) })),
    // Every option off, as the unticked boxes write it.
    {
      BlinkLow: 0, BlinkHigh: 999, SmoothText: withMark('1,000', mark), JumpSmoothText: withMark('1,000', mark),
      JumpThreshold: 999, StepText: withMark('00,0', mark),
    },
  ];
  for (const v of variations)
    for (const Base of ['hex', 'int']) inputs.push({ ...base, ...v, Base });
  return inputs;
}

for (const lang of ['ru', 'en']) {
  const langArgs = ['--lang', lang];
  core.setLanguage(lang);
  sheet.setLanguage(lang);
  const mark = core.decimalMark();
  const inputs = inputsTable(mark);
  const blocks = [];

  test(`${lang}: the block's text and every refusal`, () => {
    core.setLanguage(lang);
    compareRows('text', inputs, (input) => {
      const result = core.calculate(input);
      const run = runCli([...langArgs, 'text', ...cliValues(input), ...(input.Base === 'int' ? ['--int'] : [])]);
      if (!result.ok) return sameRefusal(result, run);
      blocks.push({ input, block: result.block, resultText: result.resultText });
      if (run.status !== 0) return `module calculated, cli status ${run.status}: ${run.stderr}`;
      return differs('text', core.savedText(result.resultText), run.stdout.toString('latin1'));
    });
  });

  // A link's names are the command line's options: the same values either way give the same block.
  test(`${lang}: a link with the command line's values`, () => {
    core.setLanguage(lang);
    compareRows('link', inputs, (input) => {
      const base = input.Base === 'int' ? ['--int'] : [];
      const link = [...cliValues(input).map((option) => encodeURI(option.slice(2))), `base=${input.Base}`].join('&');
      const read = core.parseFragment(`#${link}`);
      const run = runCli([...langArgs, 'text', ...cliValues(input), ...base]);
      if (!read.ok) return `link refused: ${read.message}`;
      const result = core.calculate(read.fields.input);
      if (!result.ok) return sameRefusal(result, run);
      return differs('text', core.savedText(result.resultText), run.stdout.toString('latin1'));
    });
  });

  test(`${lang}: "=" from the maximum voltage`, () => {
    core.setLanguage(lang);
    const voltages = [1, 2, 4, 5, 6, 9, 10, 11, 12, 15, 24, 30, 48, 50, 99, 100, 110, 220, 300, 500, 999, 1000,
      1001, 2000, 9999, 32767, -1, -300];
    compareRows('preset', voltages, (volts) => {
      const preset = core.preset(String(volts));
      const run = runCli([...langArgs, 'text', `--voltage=${volts}`]);
      if (!preset.ok) return sameRefusal(preset, run);
      const result = core.calculate({ ...core.defaults(), ...preset.formula });
      if (!result.ok) return sameRefusal(result, run);
      return differs('text', core.savedText(result.resultText), run.stdout.toString('latin1')) ??
        (run.stderr.startsWith(asCliLines(preset.caption) + '\n') ? undefined
          : differs('caption', preset.caption, run.stderr));
    });
  });

  test(`${lang}: the EEPROM file, and the refusal of a block the firmware cannot run`, () => {
    core.setLanguage(lang);
    compareRows('eeprom', blocks, ({ input, block }) => {
      const forced = runCli([...langArgs, 'eeprom', '--force', ...cliValues(input)]);
      const hex = core.eepromHex(block);
      const faults = core.firmwareFaults(block);
      const checked = runCli([...langArgs, 'eeprom', ...cliValues(input)]);
      const refusedAlike = faults.length === 0
        ? checked.status === 0 || `no faults, cli status ${checked.status}`
        : (checked.status === 1 && checked.stderr.startsWith(faults.join('\n') + '\n')) ||
          differs('faults', faults.join('\n'), checked.stderr);
      if (refusedAlike !== true) return refusedAlike;
      return differs('hex', hex.text, forced.stdout.toString('latin1'));
    });
  });

  test(`${lang}: the block patched into firmware, and what is no firmware`, () => {
    core.setLanguage(lang);
    const firmware = ['voltmeter688.hex', 'voltmeter676.hex', 'eeprom_worked.hex'].map((f) => join(fixtures, f));
    const junk = scratchFile(':020000040000FA\r\n:00000001FF\r\n', '.hex');
    const broken = scratchFile(':0200000400\r\n', '.hex');
    const cases = [];
    for (const path of [...firmware, junk, broken])
      for (const { input, block } of blocks.filter((_, i) => i % 40 === 0)) cases.push({ path, input, block });
    compareRows('patch', cases, ({ path, input, block }) => {
      const result = core.patchFirmware(readFileSync(path), block, path);
      const run = runCli([...langArgs, 'patch', path, '--force', ...cliValues(input)]);
      if (!result.ok) return sameRefusal(result, run, scaleWarnings(input));
      return differs('hex', result.text, run.stdout.toString('latin1'));
    });
  });

  test(`${lang}: a block read back from a saved text or a hex file`, () => {
    core.setLanguage(lang);
    const files = [];
    for (const { block, resultText } of blocks.filter((_, i) => i % 3 === 0)) {
      files.push(scratchFile(core.savedText(resultText)));
      files.push(scratchFile(core.eepromHex(block).text, '.hex'));
    }
    files.push(scratchFile('junk\n'), scratchFile('1 2 3\r\n4 5\r\n'), scratchFile(''),
      scratchFile(':10420000FF00FF00FF00FF00FF00FF00FF00FF00BE\r\n:00000001FF\r\n', '.hex'));
    compareRows('read', files, (path) => {
      const result = core.readBlock(readFileSync(path), path);
      const run = runCli([...langArgs, 'read', path]);
      if (!result.ok) return sameRefusal(result, run);
      return differs('values', valuesLine(result.fields.input), run.stdout.toString('utf8'));
    });
  });

  test(`${lang}: the calibration from readings`, () => {
    core.setLanguage(lang);
    const cases = [];
    for (const formula of [{ Multiplier: 10, Divisor: 41, Offset: 0 }, { Multiplier: 22, Divisor: 75, Offset: -3 },
      { Multiplier: 1, Divisor: 1, Offset: 0 }, { Multiplier: 0, Divisor: 41, Offset: 0 }])
      for (const [shown, wanted, shown2, wanted2] of [['493', '500', '', ''], ['100', '100', '', ''],
        ['0', '500', '', ''], ['493', '500', '100', '102'], ['493', '500', '493', '510'], ['250', '0', '', ''],
        ['-20', '15', '900', '940'], ['5000', '7000', '', '']])
        cases.push({ formula, shown, wanted, shown2, wanted2 });
    compareRows('calibrate', cases, ({ formula, shown, wanted, shown2, wanted2 }) => {
      const result = core.calibrate(formula, shown, wanted, shown2, wanted2);
      const input = { ...core.defaults(), ...formula };
      const run = runCli([...langArgs, 'calibrate', ...cliValues(input), `--shown=${shown}`, `--true=${wanted}`,
        ...(shown2 ? [`--shown2=${shown2}`, `--true2=${wanted2}`] : [])]);
      if (!result.ok) return sameRefusal(result, run);
      return differs('values', valuesLine({ ...input, ...result.formula }), run.stdout.toString('utf8')) ??
        differs('summary', scaleWarnings(formula) + result.summary + '\n', run.stderr);
    });
  });

  test(`${lang}: the divider, its report and its parts list`, () => {
    core.setLanguage(lang);
    const cases = [];
    for (const volts of [6, 12, 24, 50, 100, 230, 300, 500, 999, 1000])
      for (const series of ['E12', 'E24', 'E96'])
        for (const size of ['0.25', '0.5', '1']) cases.push({ volts, series, size });
    for (const volts of [0, 1, 3, 5, 1001, -12]) cases.push({ volts, series: 'E24', size: '0.25' });
    compareRows('divider', cases, ({ volts, series, size }) => {
      const result = core.designDivider(String(volts), { series, size });
      const options = [`--voltage=${volts}`, `--series=${series}`, `--resistor=${size}`];
      const run = runCli([...langArgs, 'divider', ...options]);
      const csv = runCli([...langArgs, 'divider', ...options, '--csv']);
      if (!result.ok && result.noDivider) {
        // No divider needed: the advice, the display's formula and the input's protection.
        const { display, parts } = result.noDivider;
        return differs('report', `${result.message}\n${display.line}\n`, run.stdout.toString('utf8')) ??
          differs('csv', parts.csv, csv.stdout.toString('utf8'));
      }
      if (!result.ok) return sameRefusal(result, run);
      const report = [result.divider.report + result.display.line, result.display.limitText,
        ...result.divider.warnings].filter((line) => line !== '').join('\n') + '\n';
      return differs('report', report, run.stdout.toString('utf8')) ??
        differs('csv', result.parts.csv, csv.stdout.toString('utf8'));
    });
  });

  test(`${lang}: what the display shows, update by update`, () => {
    core.setLanguage(lang);
    const cases = [];
    for (const values of [{ Multiplier: 10, Divisor: 41 }, { Multiplier: 22, Divisor: 75, Offset: 5, BlinkLow: 100, BlinkHigh: 200 },
      { Multiplier: 10, Divisor: 0 }, { Multiplier: 40, Divisor: 41 }])
      for (const kind of ['largeStep', 'smallStep', 'ramp', 'noise'])
        for (const firmware of [4, 5]) cases.push({ values, kind, firmware, noise: kind === 'noise' ? 6 : 0 });
    const signalWord = { largeStep: 'step', smallStep: 'small', ramp: 'ramp', noise: 'noise' };
    compareRows('model', cases, ({ values, kind, firmware, noise }) => {
      const input = { ...core.defaults(), ...values };
      const result = core.runModel(input, firmware, { kind, X0: 200, X1: 800, Noise: noise, Seed: 1, Updates: 80 });
      const run = runCli([...langArgs, 'model', ...cliValues(input), '--x-step=200:800', `--signal=${signalWord[kind]}`,
        `--noise=${noise}`, '--seed=1', '--updates=80', `--firmware=${firmware}`]);
      if (!result.ok) return sameRefusal(result, run);
      const csv = run.stdout.toString('utf8').trim().split('\n').slice(1).map((line) => line.split(','));
      if (csv.length !== result.updates.length) return differs('updates', result.updates.length, csv.length);
      for (const [i, u] of result.updates.entries()) {
        const [, x, shownNew, averaged, shown, blinking] = csv[i];
        if (Number(x) !== u.X || Number(shownNew) !== u.New || Number(shown) !== u.Shown ||
          Math.abs(Number(averaged) - u.Averaged) > 0.0005 + 1e-9 || (blinking === '1') !== u.Blinking)
          return differs(`update ${i + 1}`, u, csv[i].join(','));
      }
      return differs('summaries', `${result.settleText}\n${result.spreadText}\n`, run.stderr);
    });
  });

  test(`${lang}: the build sheet's PDF`, () => {
    sheet.setLanguage(lang);
    const cases = [{ volts: 300, values: { Multiplier: 22, Divisor: 75 } }, { volts: 12, values: { Multiplier: 10, Divisor: 41 } },
      { volts: 1000, values: {}, series: 'E96', size: '1' }, { volts: 3, values: {} },
      { volts: 300, values: { Multiplier: 40, Divisor: 41 } }];
    compareRows('sheet', cases, ({ volts, values, series = 'E24', size = '0.25' }) => {
      const input = { ...core.defaults(), ...values };
      const result = sheet.buildSheet(input, volts, { series, size }, '');
      const run = runCli([...langArgs, 'sheet', ...cliValues(input), `--voltage=${volts}`, `--series=${series}`,
        `--resistor=${size}`, '-o', '-']);
      if (!result.ok) return sameRefusal(result, run);
      return Buffer.from(result.pdf).equals(run.stdout) ? undefined
        : `pdf: module ${result.pdf.length} bytes, cli ${run.stdout.length} bytes (${run.stderr})`;
    });
  });
}
