// The page: the main window's fields, buttons and panels over the calculation module. Every rule,
// limit and text comes from the module or from the window's own texts (window-texts.json); this
// file only connects them, as ui/Unit1.cpp does for the window.
//
// fields -> input -> core.calculate -> panels and the result text; the address after "#"
// carries the fields so that a link opens the same block.

const $ = (id) => document.getElementById(id);
const LanguageKey = 'marvesto-language';

let core = null;
let sheetModule = null;
let facts = {}; // by control id
let english = null; // the window's texts, Russian -> English, loaded once English is chosen
let language = 'ru';
let calculated = null; // { input, block, resultText } of the last calculation
let loadedFormula = null; // the formula of a block read from a file, while the fields hold it
let presetShown = null; // the last "=": its formula and notes
let readUnder = null; // the formula the calibration's readings were taken under
let applyingCalibration = false;
let scaleShown = false;

// ---- words -------------------------------------------------------------------------------------

const flat = (text) => text.split(/\s+/).filter(Boolean).join(' ');

// The words of Qt's own buttons, which its translations give the window.
const QtEnglish = new Map([['Да', 'Yes'], ['Нет', 'No']]);

// The window's text in the page's language; %1, %2 … filled in order.
function tr(russian, ...args) {
  let text = russian;
  if (language === 'en' && english) {
    const found = english.get(flat(russian)) ?? QtEnglish.get(russian);
    if (typeof found === 'string') text = found;
  }
  return args.reduce((t, a, i) => t.replaceAll(`%${i + 1}`, String(a)), text);
}

// The window's labels break their lines for its fixed widths; the page keeps only the breaks
// before a new sentence and lets the rest flow.
function Paragraphs(text) {
  const lines = text.split(/\r?\n/).map((l) => l.trim()).filter(Boolean);
  return lines.reduce((all, line) => (all ? all + (/^[A-ZА-ЯЁ(\[]/.test(line) ? '\n' : ' ') + line : line), '');
}

// A message as the window's boxes show it: its line breaks, whichever way round.
const Lines = (text) => text.replace(/\n\r|\r\n|\r/g, '\n');

async function LoadEnglish() {
  if (english) return;
  const byContext = await (await fetch('window-texts.json')).json();
  english = new Map();
  for (const context of Object.values(byContext))
    for (const [source, translation] of Object.entries(context))
      if (!english.has(flat(source))) english.set(flat(source), translation);
}

function ShowTexts() {
  document.documentElement.lang = language;
  for (const el of document.querySelectorAll('[data-tr]')) {
    if (!el.dataset.ru) el.dataset.ru = el.textContent;
    el.textContent = Paragraphs(tr(el.dataset.ru));
  }
  for (const el of document.querySelectorAll('[data-tr-title]')) el.title = tr(el.dataset.trTitle);
  for (const img of document.querySelectorAll('img[data-src-en]')) {
    if (!img.dataset.srcRu) img.dataset.srcRu = img.getAttribute('src');
    img.src = language === 'en' ? img.dataset.srcEn : img.dataset.srcRu;
  }
  document.title = tr('Марвесто');
  const button = $('LanguageButton');
  button.textContent = language === 'en' ? 'Русский' : 'English';
  button.lang = language === 'en' ? 'ru' : 'en';
  const model = $('Signal');
  if (model.options.length) FillSignals();
}

function ChosenLanguage() {
  const asked = new URLSearchParams(location.search).get('lang');
  if (asked === 'en' || asked === 'ru') {
    localStorage.setItem(LanguageKey, asked);
    return asked;
  }
  return localStorage.getItem(LanguageKey) === 'en' ? 'en' : 'ru';
}

async function SetLanguage(next) {
  if (next === 'en') await LoadEnglish();
  const oldMark = core.decimalMark();
  language = next;
  core.setLanguage(next);
  if (sheetModule) sheetModule.setLanguage(next);
  localStorage.setItem(LanguageKey, next);
  const url = new URL(location.href);
  if (url.searchParams.has('lang')) {
    url.searchParams.set('lang', next);
    history.replaceState(null, '', url);
  }
  // The masked fields hold the language's decimal mark, as the calculation reads them.
  const mark = core.decimalMark();
  for (const id of MaskIds) $(id).value = $(id).value.replaceAll(oldMark, mark);
  if (calculated)
    for (const member of ['SmoothText', 'JumpSmoothText', 'StepText'])
      calculated.input[member] = calculated.input[member].replaceAll(oldMark, mark);
  ShowTexts();
  if (scaleShown) ShowScale();
  if ($('DividerDialog').open) {
    FillDividerChoices();
    $('SeriesChoices').dataset.language = language;
    Recompute();
  }
  if ($('DisplayModelWindow').open) ShowModel();
}

// ---- the message box ---------------------------------------------------------------------------

let boxes = Promise.resolve();

// A modal box with the text and its buttons; resolves with the button's index. It takes the focus
// and gives it back to what had it. Boxes asked for while one is open wait their turn.
function MessageBox(text, { error = false, buttons = ['OK'], focus = 0, back = null } = {}) {
  const shown = boxes.then(() => new Promise((resolve) => {
    const box = $('MessageBox');
    back ??= document.activeElement;
    box.classList.toggle('error', error);
    $('MessageText').textContent = Lines(text);
    const row = $('MessageButtons');
    row.replaceChildren();
    let answer = buttons.length - 1; // Escape answers as the last button does
    buttons.forEach((caption, i) => {
      const b = document.createElement('button');
      b.type = 'button';
      b.textContent = caption;
      b.addEventListener('click', () => { answer = i; box.close(); });
      row.append(b);
    });
    box.addEventListener('close', () => {
      if (back && back.isConnected && typeof back.focus === 'function') back.focus();
      resolve(answer);
    }, { once: true });
    box.showModal();
    row.children[focus].focus();
  }));
  boxes = shown.catch(() => {});
  return shown;
}

const ShowMessage = (text) => MessageBox(text);
const ReportError = (text, back = null) => MessageBox(/[.!?]$/.test(text) ? text : `${text}.`, { error: true, back });

// A refusal goes to the message box, an error to the error report, as the window's handlers do.
function ShowFailure(result) {
  return result.kind === 'error' ? ReportError(result.message) : ShowMessage(result.message);
}

async function AskYesNo(text) {
  const answer = await MessageBox(text, { buttons: [tr('Да'), tr('Нет')], focus: 1 });
  return answer === 0;
}

// ---- fields ------------------------------------------------------------------------------------

const SpinIds = ['SpinEdit1', 'SpinEdit2', 'SpinEdit3', 'SpinEdit4', 'SpinEdit5', 'SpinEdit6', 'SpinEdit7'];
const MaskIds = ['MaskEdit1', 'MaskEdit2', 'MaskEdit4'];
const FormulaIds = ['SpinEdit1', 'SpinEdit2', 'SpinEdit3'];
const ReadingIds = ['ShownEdit', 'TrueEdit', 'SecondShownEdit', 'SecondTrueEdit'];

// An integer spin field's value: its text as a whole number, else the field's minimum.
function SpinValue(id) {
  const text = $(id).value.trim();
  return /^[+-]?\d+$/.test(text) ? Number(text) : facts[id].min;
}

// A value the program sets, or one left outside the range, is brought to the nearer bound.
function SetSpin(id, value) {
  const { min, max } = facts[id];
  $(id).value = String(Math.min(max, Math.max(min, value)));
}

function ClampSpin(id) {
  const text = $(id).value.trim();
  if (/^[+-]?\d+$/.test(text)) {
    const value = Number(text);
    if (value < facts[id].min || value > facts[id].max) SetSpin(id, value);
  }
}

// The masked field's shape, from its mask: "0" a required digit, "9" an optional one.
function MaskShape(id) {
  const mask = String(facts[id].mask).replace(/^!/, '').replace(/;.*$/, '').replace(/\\/g, '');
  const [whole, frac = ''] = mask.split(/[,.]/);
  const count = (s, c) => [...s].filter((x) => x === c).length;
  return {
    whole: whole.length, wholeRequired: count(whole, '0'),
    frac: frac.length, fracRequired: count(frac, '0'),
  };
}

// The text the masked field reads: the digits in their places, each empty place a blank, the
// language's mark between them. null while a required place is empty.
function MaskedText(id) {
  const shape = MaskShape(id);
  const mark = core.decimalMark();
  const [whole, frac = ''] = $(id).value.split(/[,.]/);
  if (whole.length < shape.wholeRequired || frac.length < shape.fracRequired) return null;
  return whole.padStart(shape.whole, ' ') + mark + frac.padEnd(shape.frac, ' ');
}

// What a masked field takes as it is typed: digits in the places the mask has, one mark.
function KeepMaskShape(id) {
  const el = $(id);
  const shape = MaskShape(id);
  const mark = core.decimalMark();
  const typed = el.value.replace(/[.,]/g, '\u0000');
  const [whole = '', ...rest] = typed.split('\u0000');
  const digits = (s) => s.replace(/\D/g, '');
  let text = digits(whole).slice(0, shape.whole);
  if (rest.length) text += mark + digits(rest.join('')).slice(0, shape.frac);
  if (text !== el.value) el.value = text;
}

// A text the program sets: full length, blanks as empty places.
const SetMasked = (id, text) => { $(id).value = text.replace(/ /g, '').replace(/[.,]/, core.decimalMark()); };

function ReadFormula() {
  return { Multiplier: SpinValue('SpinEdit1'), Divisor: SpinValue('SpinEdit2'), Offset: SpinValue('SpinEdit3') };
}

function ReadFields() {
  const masked = (id) => MaskedText(id) ?? $(id).value;
  return {
    ...ReadFormula(),
    UpdateCycles: SpinValue('SpinEdit4'),
    BlinkLow: SpinValue('SpinEdit5'),
    BlinkHigh: SpinValue('SpinEdit6'),
    SmoothText: masked('MaskEdit1'),
    JumpSmoothText: masked('MaskEdit2'),
    JumpThreshold: SpinValue('SpinEdit7'),
    StepText: masked('MaskEdit4'),
    Base: $('RadioButton1').checked ? 'int' : 'hex',
  };
}

const SameFormula = (a, b) => !!a && !!b && a.Multiplier === b.Multiplier && a.Divisor === b.Divisor && a.Offset === b.Offset;
const SameInput = (a, b) => JSON.stringify(a) === JSON.stringify(b);

// The option boxes: on, each field gets its initial value back; off, the neutral one.
const Switches = {
  CheckBox1: { fields: ['SpinEdit5', 'SpinEdit6'], also: ['Label8'], restores: false },
  CheckBox2: { fields: ['MaskEdit1'], restores: true },
  CheckBox3: { fields: ['MaskEdit2', 'SpinEdit7'], restores: true },
  CheckBox4: { fields: ['MaskEdit4'], restores: true },
};

function SetSwitch(box, on) {
  const { fields, also = [] } = Switches[box];
  $(box).checked = on;
  for (const id of fields) $(id).disabled = !on;
  for (const id of also) $(id).classList.toggle('disabled', !on);
}

function SwitchClick(box) {
  const on = $(box).checked;
  const { fields, restores } = Switches[box];
  SetSwitch(box, on);
  if (on && !restores) return FieldsChanged();
  for (const id of fields) {
    const value = on ? facts[id].default : facts[id].off;
    if (MaskIds.includes(id)) SetMasked(id, String(value));
    else SetSpin(id, Number(value));
  }
  FieldsChanged();
}

// A block read back, or a link, fills every field as the option boxes would have left them; a
// link sets the base too, a block has none.
function ShowFields(fields, { withBase = false } = {}) {
  const input = fields.input;
  SetSpin('SpinEdit1', input.Multiplier);
  SetSpin('SpinEdit2', input.Divisor);
  SetSpin('SpinEdit3', input.Offset);
  SetSpin('SpinEdit4', input.UpdateCycles);
  SetSwitch('CheckBox1', fields.BlinkOn);
  SetSpin('SpinEdit5', input.BlinkLow);
  SetSpin('SpinEdit6', input.BlinkHigh);
  SetSwitch('CheckBox2', fields.SmoothOn);
  SetMasked('MaskEdit1', input.SmoothText);
  SetSwitch('CheckBox3', fields.JumpOn);
  SetMasked('MaskEdit2', input.JumpSmoothText);
  SetSpin('SpinEdit7', input.JumpThreshold);
  SetSwitch('CheckBox4', fields.StepOn);
  SetMasked('MaskEdit4', input.StepText);
  if (withBase && input.Base) $(input.Base === 'int' ? 'RadioButton1' : 'RadioButton2').checked = true;
  FormulaChanged();
}

// ---- the calculation ---------------------------------------------------------------------------

// A masked field left with a required place empty keeps the focus, as the window's does; nothing
// is calculated from it.
const MaskRefusal = 'Invalid input value.  Use escape key to abandon changes';
let maskRefused = false;

function RefuseMask(id) {
  if (maskRefused) return;
  maskRefused = true;
  ReportError(MaskRefusal, $(id)).then(() => { maskRefused = false; });
}

function Calculate() {
  const unfinished = MaskIds.find((id) => !$(id).disabled && MaskedText(id) === null);
  if (unfinished) {
    RefuseMask(unfinished);
    return false;
  }
  ShowScale();
  const input = ReadFields();
  const result = core.calculate(input);
  if (!result.ok) {
    ShowFailure(result);
    return false;
  }
  calculated = { input, block: result.block, resultText: result.resultText };
  result.panels.forEach((text, i) => { $(`Panel${i + 1}`).textContent = text; });
  MarkStale();
  return true;
}

// The panels keep what they were calculated from; the mark says the fields hold something else.
function MarkStale() {
  const stale = !!calculated && !SameInput(ReadFields(), calculated.input);
  $('StaleLabel').hidden = !stale;
  for (let i = 1; i <= 20; ++i) $(`Panel${i}`).classList.toggle('stale', stale);
}

function ShowScale() {
  scaleShown = true;
  const formula = ReadFormula();
  const scale = core.scaleLine(formula);
  // The preset's notes hold while the formula is the one it gave.
  const notes = presetShown && SameFormula(presetShown.formula, formula) ? presetShown.notes : null;
  const line = $('ScaleLabel');
  line.textContent = [scale.text, notes?.meaningless].filter((t) => t).join('\n');
  line.classList.toggle('warning', scale.warnings.length > 0 || !!notes?.meaningless);
  for (const [id, note] of [['TouchDangerLabel', notes?.touchDanger], ['SplitR1Label', notes?.splitR1]]) {
    $(id).textContent = note ?? '';
    $(id).hidden = !note;
  }
  $('DisplayFormulaLink').hidden = !core.displayFormulaOffer(formula, $('Edit1').value);
}

function FieldsChanged() {
  MarkStale();
  KeepAddress();
  if ($('DisplayModelWindow').open) ShowModel();
}

// The calibration holds for the formula it gave, no other; the scale line follows the formula.
function FormulaChanged() {
  if (!applyingCalibration) readUnder = ReadFormula();
  $('CalibrationResultLabel').textContent = '';
  ShowScale();
}

function SetFormula(formula) {
  SetSpin('SpinEdit1', formula.Multiplier);
  SetSpin('SpinEdit2', formula.Divisor);
  SetSpin('SpinEdit3', formula.Offset);
  FormulaChanged();
}

function TakeFormula(formula) {
  SetFormula(formula);
  loadedFormula = null; // the formula is the field's now
  Calculate();
  FieldsChanged();
}

function PresetClick() {
  const result = core.preset($('Edit1').value);
  // A is set before the preset can fail on 0 V, as the window does; not for a text that is no number.
  if (result.ok || result.setsMultiplier) {
    SetSpin('SpinEdit1', 10);
    FormulaChanged();
  }
  if (!result.ok) {
    FieldsChanged();
    return ShowFailure(result);
  }
  presetShown = { formula: result.formula, notes: result.notes };
  SetFormula(result.formula);
  loadedFormula = null;
  ShowCaption(result.caption);
  Calculate();
  FieldsChanged();
}

function ShowCaption(caption) {
  const label = $('Label6');
  label.replaceChildren();
  caption.split(/\r\n|\n/).forEach((line, i) => {
    if (i) label.append(document.createElement('br'));
    label.append(line);
  });
}

function PresetFormula() {
  const result = core.preset($('Edit1').value);
  return result.ok ? result.formula : null;
}

async function CalibrateClick() {
  const result = core.calibrate(readUnder ?? ReadFormula(), $('ShownEdit').value, $('TrueEdit').value,
    $('SecondShownEdit').value, $('SecondTrueEdit').value);
  if (!result.ok) {
    $('CalibrationResultLabel').textContent = ''; // else it would read as the outcome of the readings refused
    return ShowFailure(result);
  }
  // A correction R3 could not have needed is asked about first; "Нет" leaves everything as it was.
  if (result.slip && !(await AskYesNo(`${result.slip}\n${tr('Всё равно применить?')}`))) {
    $('CalibrationResultLabel').textContent = '';
    return;
  }
  applyingCalibration = true;
  SetFormula(result.formula);
  applyingCalibration = false;
  loadedFormula = null;
  $('CalibrationResultLabel').textContent = result.summary;
  Calculate();
  FieldsChanged();
}

// ---- copying and saving ------------------------------------------------------------------------

async function Copy(text) {
  try {
    await navigator.clipboard.writeText(text);
  } catch {
    // Without the clipboard's permission: the old way, through a selection.
    const area = document.createElement('textarea');
    area.value = text;
    area.setAttribute('aria-hidden', 'true');
    area.style.position = 'fixed';
    area.style.opacity = '0';
    document.body.append(area);
    area.select();
    document.execCommand('copy');
    area.remove();
  }
}

function Download(name, bytes, type) {
  const url = URL.createObjectURL(new Blob([bytes], { type }));
  const a = document.createElement('a');
  a.href = url;
  a.download = name;
  document.body.append(a);
  a.click();
  a.remove();
  setTimeout(() => URL.revokeObjectURL(url), 10000);
}

let noteTimer = 0;
function Note(id, text) {
  const note = $(id);
  note.textContent = text;
  clearTimeout(noteTimer);
  noteTimer = setTimeout(() => { note.textContent = ''; }, 4000);
}

function PanelClick(i) {
  const text = $(`Panel${i}`).textContent;
  Copy(text);
  Note('CopyNote', tr('Скопировано: %1', text));
}

function SaveClick() {
  const text = calculated ? core.savedText(calculated.resultText) : '';
  Download('marvesto.txt', text, 'text/plain');
}

// ---- the programmer's files --------------------------------------------------------------------

const FileHint = () => tr('Блок занимает ячейки EEPROM 0–23. Загрузить можно файл .hex или текст, сохранённый кнопкой «Сохранить»; файл можно и перетащить в окно.');
const ShowFileHint = () => { $('FileHintLabel').textContent = FileHint(); };
const ShowFileDone = (what, name) => { $('FileHintLabel').textContent = `${tr(what)}: ${name}`; };

// The block of the fields as they stand: calculated first, so that the file and the panels agree;
// a block the firmware cannot work with goes out only when the user says so.
async function BlockToWrite() {
  if (!Calculate()) {
    ShowFileHint();
    return null;
  }
  const block = calculated.block;
  const faults = core.firmwareFaults(block);
  if (faults.length && !(await AskYesNo([...faults, tr('Прошивка не сможет правильно работать с таким блоком. Всё равно записать?')].join('\n'))))
    return null;
  return block;
}

async function SaveEepromClick() {
  const block = await BlockToWrite();
  if (!block) return;
  const result = core.eepromHex(block);
  if (!result.ok) return ShowFailure(result);
  Download('eeprom.hex', result.text, 'application/octet-stream');
  ShowFileDone('Записано', 'eeprom.hex');
}

// "fw.hex" comes back as "fw-params.hex".
function ProposedOutput(name) {
  return /\.hex$/i.test(name) ? `${name.slice(0, -4)}-params${name.slice(-4)}` : `${name}-params.hex`;
}

let patchBlock = null;

async function PatchClick() {
  patchBlock = await BlockToWrite();
  if (patchBlock) $('FirmwareFile').click();
}

async function Patch(file, block) {
  const bytes = new Uint8Array(await file.arrayBuffer());
  const result = core.patchFirmware(bytes, block, file.name);
  if (!result.ok) {
    ShowFileHint();
    return ShowFailure(result);
  }
  const name = ProposedOutput(file.name);
  Download(name, result.text, 'application/octet-stream');
  ShowFileDone('Записано', name);
}

async function Load(file) {
  const bytes = new Uint8Array(await file.arrayBuffer());
  const result = core.readBlock(bytes, file.name);
  if (!result.ok) {
    ShowFileHint();
    return ShowFailure(result);
  }
  ShowFileDone('Загружено', file.name);
  ShowLoadedBlock(result.fields);
}

function ShowLoadedBlock(fields) {
  ShowFields(fields);
  // Unless "=" gives this formula for the field's voltage, the caption's values were for another block.
  loadedFormula = ReadFormula();
  if (!SameFormula(PresetFormula(), loadedFormula)) ShowCaption('R1=\r\nR2=\r\nR3=');
  Calculate();
  FieldsChanged();
  if (fields.RoundingErased)
    ShowMessage(tr('Ячейки 16–23 в файле стёрты (FF), как у прошивки 4 версии на PIC16F676. Округление оставлено выключенным.'));
}

// A file dropped on "Вставить в прошивку…" is the firmware to patch; anywhere else, a block to load.
function AcceptDrops() {
  document.addEventListener('dragover', (e) => {
    if (e.dataTransfer && [...e.dataTransfer.types].includes('Files')) e.preventDefault();
  });
  document.addEventListener('drop', async (e) => {
    const files = e.dataTransfer ? [...e.dataTransfer.files] : [];
    if (files.length !== 1) return;
    e.preventDefault();
    if (e.target instanceof Element && e.target.closest('#PatchFirmwareButton')) {
      const block = await BlockToWrite();
      if (block) await Patch(files[0], block);
    } else {
      await Load(files[0]);
    }
  });
}

// ---- the address -------------------------------------------------------------------------------

// Kept up to date as the fields change, so that the link gives the same fields and block.
function KeepAddress() {
  const fragment = core.valuesFragment(ReadFields(), $('Edit1').value);
  history.replaceState(null, '', `${location.pathname}${location.search}#${fragment}`);
}

// A link's values fill the fields whole and are calculated; a link the core refuses leaves the
// fields as they start and shows why.
function OpenAddress() {
  let fragment = location.hash.slice(1);
  try {
    fragment = decodeURIComponent(fragment);
  } catch {
    // left as typed: the core words what is wrong with it
  }
  if (!fragment) return;
  const result = core.parseFragment(fragment);
  if (!result.ok) return ShowFailure(result);
  // A link without the voltage leaves the field's.
  if (/(^|&)voltage=/.test(fragment)) $('Edit1').value = result.voltageText;
  ShowFields(result.fields, { withBase: true });
  // A link made after "=" shows the preset's caption with it.
  const preset = core.preset($('Edit1').value);
  if (preset.ok && SameFormula(preset.formula, ReadFormula())) ShowCaption(preset.caption);
  Calculate();
}

// ---- the divider designer ----------------------------------------------------------------------

const divider = { volts: null, source: '', noVoltage: '', design: null, display: null, parts: null };

function DesignDividerClick() {
  const formula = ReadFormula();
  divider.source = '';
  if (SameFormula(loadedFormula, formula) && !SameFormula(PresetFormula(), formula)) {
    const scale = core.scaleLine(formula);
    if (scale.defined) {
      divider.volts = String(Math.round(scale.atFull / 10));
      divider.source = tr('Напряжение взято из загруженного блока: его A, B, C при X = 1023 показывают %1 В',
        core.formatDecimal(scale.atFull / 10, 1));
    } else {
      divider.volts = null;
      divider.source = tr('Напряжение взято из загруженного блока, но его формула не даёт полной шкалы');
      divider.noVoltage = scale.warnings[0] ?? '';
    }
  } else {
    divider.volts = $('Edit1').value;
    // A voltage that is no whole number goes to the error report, as for "=".
    const probe = core.designDivider(divider.volts, DividerOptions());
    if (!probe.ok && probe.kind === 'error') return ShowFailure(probe);
  }
  // Built once a language, so that a choice keeps the focus while the report follows it.
  if ($('SeriesChoices').dataset.language !== language) {
    FillDividerChoices();
    $('SeriesChoices').dataset.language = language;
  }
  Recompute();
  $('DividerDialog').showModal();
}

function DividerOptions() {
  return {
    series: document.querySelector('input[name=Series]:checked')?.value ?? 'E24',
    size: document.querySelector('input[name=Size]:checked')?.value ?? '0.25',
  };
}

function FillDividerChoices() {
  const choices = core.dividerChoices();
  const fill = (container, name, list, chosen, ids) => {
    container.replaceChildren(...list.map((choice, i) => {
      const label = document.createElement('label');
      const radio = document.createElement('input');
      radio.type = 'radio';
      radio.name = name;
      radio.value = choice.id;
      radio.id = ids[i] ?? `${name}${i}`;
      radio.checked = choice.id === chosen;
      radio.addEventListener('change', Recompute);
      label.append(radio, ' ', choice.name);
      const line = document.createElement('div');
      line.append(label);
      return line;
    }));
  };
  const chosen = DividerOptions();
  // The series as the dialog names them, with their tolerance; the sizes as the core words them.
  const tolerance = { E12: 'E12, допуск 5 %', E24: 'E24, допуск 5 %', E96: 'E96, допуск 1 %' };
  const series = choices.series.map((c) => ({ ...c, name: tolerance[c.id] ? tr(tolerance[c.id]) : c.name }));
  fill($('SeriesChoices'), 'Series', series, chosen.series, ['E12Button', 'E24Button', 'E96Button']);
  fill($('SizeChoices'), 'Size', choices.sizes, chosen.size, ['QuarterWattButton', 'HalfWattButton', 'OneWattButton']);
}

function Recompute() {
  const result = divider.volts !== null ? core.designDivider(divider.volts, DividerOptions())
    : { ok: false, kind: 'refusal', message: divider.noVoltage };
  // From 1 V to 5 V the refusal carries the display's formula and the input's protection parts.
  const none = result.ok ? null : result.noDivider ?? null;
  divider.design = result.ok ? result : null;
  divider.display = result.ok ? result.display : none?.display ?? null;
  divider.parts = result.ok ? result.parts : none?.parts ?? null;
  const report = divider.source ? [divider.source] : [];
  const warnings = [];
  const values = result.ok ? [result.divider.r1, result.divider.r2, result.divider.r3]
    : none ? [none.r1, tr('нет'), tr('нет')] : ['', '', ''];
  ['SchematicR1', 'SchematicR2', 'SchematicR3'].forEach((id, i) => { $(id).textContent = values[i]; });
  if (result.ok) {
    report.push(result.divider.report + result.display.line);
    if (result.display.limitText) warnings.push(result.display.limitText);
    warnings.push(...result.divider.warnings);
  } else {
    if (none) report.push(none.display.line);
    warnings.push(result.message);
  }
  $('ReportText').textContent = report.join('\n');
  $('WarningLabel').textContent = warnings.join('\n');
  $('TakeFormulaButton').disabled = !divider.display;
  $('CopyPartsButton').disabled = !divider.parts?.rows.length;
  $('SheetButton').disabled = !result.ok;
  const head = $('PartsList').tHead;
  const body = $('PartsList').tBodies[0];
  head.replaceChildren();
  body.replaceChildren();
  if (!divider.display) {
    $('DisplayFormulaLabel').textContent = tr('Нет напряжения, для которого её найти');
    return;
  }
  const display = divider.display;
  const f = display.formula;
  $('DisplayFormulaLabel').textContent = tr('A = %1, B = %2, C = %3\nпри X = 1023: %4', f.Multiplier, f.Divisor, f.Offset,
    display.fullScaleText);
  $('DisplayFormulaLabel').title = display.line;
  const row = (cells, tag) => {
    const line = document.createElement('tr');
    for (const text of cells) {
      const cell = document.createElement(tag);
      if (tag === 'th') cell.scope = 'col';
      cell.textContent = text === '' ? '—' : text;
      line.append(cell);
    }
    return line;
  };
  if (!divider.parts) return;
  head.append(row(divider.parts.header, 'th'));
  for (const cells of divider.parts.rows) body.append(row(cells, 'td'));
}

function DividerReportText() {
  let text = $('ReportText').textContent;
  const warnings = $('WarningLabel').textContent;
  if (warnings) text += (text ? '\n' : '') + warnings;
  return `${text}\n`;
}

async function LoadSheetModule() {
  if (!sheetModule) {
    const { default: createMarvestoSheet } = await import('./marvesto-sheet.mjs');
    sheetModule = await createMarvestoSheet();
  }
  sheetModule.setLanguage(language);
  return sheetModule;
}

async function SheetClick() {
  if (!divider.design) return;
  const button = $('SheetButton');
  button.disabled = true;
  try {
    const sheet = await LoadSheetModule();
    // The designer's voltage, a whole number by now; no date: the sheet's is today's.
    const result = sheet.buildSheet(ReadFields(), Number(divider.volts), DividerOptions(), '');
    if (!result.ok) return ShowFailure(result);
    const name = tr('лист сборки %1 В.pdf', divider.volts.trim());
    Download(name, result.pdf, 'application/pdf');
    Note('DividerNote', tr('Записано: %1', name));
  } catch (e) {
    ReportError(String(e && e.message ? e.message : e));
  } finally {
    button.disabled = !divider.design;
  }
}

// ---- the display model -------------------------------------------------------------------------

const model = { values: null };

function FillSignals() {
  const c = core.modelConstants();
  const select = $('Signal');
  const chosen = select.value || 'smallStep';
  const signals = [
    ['largeStep', tr('большой скачок от X0 к X1')],
    ['smallStep', tr('малый скачок к X1 (%1 отсчётов, 2 % шкалы)', c.smallStep)],
    ['ramp', tr('медленное изменение от X0 к X1 за %1 обновлений', c.rampUpdates)],
    ['noise', tr('только шум у X1')],
  ];
  select.replaceChildren(...signals.map(([value, text]) => new Option(text, value, false, value === chosen)));
  $('StepAfterLabel').textContent = tr('после %1 обновлений;', c.stepAfter);
  for (const id of ['StartX', 'EndX', 'Noise']) $(id).max = String(c.largestInput);
}

function OpenModel() {
  const values = ReadFields();
  // A period of 1000 or 200 is the one recommended for firmware 4 or 5: the model starts there.
  if (values.UpdateCycles === 1000) $('Firmware4').checked = true;
  else if (values.UpdateCycles === 200) $('Firmware5').checked = true;
  model.values = values;
  if (!$('Signal').options.length) FillSignals();
  ShowModel();
  $('DisplayModelWindow').showModal();
}

function ShowModel() {
  const values = ReadFields();
  if (model.values && values.UpdateCycles !== model.values.UpdateCycles) {
    if (values.UpdateCycles === 1000) $('Firmware4').checked = true;
    else if (values.UpdateCycles === 200) $('Firmware5').checked = true;
  }
  model.values = values;
  const firmware = $('Firmware4').checked ? 4 : 5;
  const kind = $('Signal').value || 'smallStep';
  const rounds = firmware === 5;
  const trimmed = (t) => t.trim();
  $('Note').textContent = rounds
    ? tr('Толстая линия — что покажет индикатор, бледная — он же без скругления, точки — значение формулы для каждого X: промежуток между линиями и есть действие K, K больших перепадов и шага. Тонкая линия — усреднённое значение: показание меняется, лишь когда оно выходит из зелёной полосы шага, а треугольники на оси отмечают обновления, где перепад больше порога и действует K больших перепадов.')
    : tr('Прошивка 4 показывает значение формулы (точки) на каждом обновлении, без усреднения и шага. Затенены обновления, когда индикатор мигает: показание ниже нижней границы мигания или выше верхней.');
  $('Options').disabled = !rounds;
  $('OptionsReason').hidden = rounds;
  $('SmoothK').textContent = `K: ${trimmed(values.SmoothText)}`;
  $('JumpK').textContent = tr('K больших перепадов: %1 при перепаде больше %2', trimmed(values.JumpSmoothText), values.JumpThreshold);
  $('Step').textContent = tr('шаг: %1', trimmed(values.StepText));
  $('StartX').disabled = !(kind === 'largeStep' || kind === 'ramp');
  const noise = Number($('Noise').value) || 0;
  $('NoiseWord').textContent = tr('%1 X', core.countedWord(noise, 'отсчёт', 'отсчёта', 'отсчётов'));

  const c = core.modelConstants();
  const signal = {
    kind, X0: Number($('StartX').value) || 0, X1: Number($('EndX').value) || 0, Noise: noise, Seed: 1,
    Updates: c.defaultUpdates,
  };
  const result = core.runModel(values, firmware, signal);
  $('Plot').hidden = !result.ok;
  $('Refusal').hidden = result.ok;
  if (!result.ok) {
    $('Refusal').textContent = Lines(result.message);
    $('Settle').textContent = '';
    $('Spread').textContent = '';
    return;
  }
  $('Settle').textContent = result.settleText;
  $('Spread').textContent = result.spreadText;
  const checked = core.checkModel(values, firmware);
  DrawModel(result, checked.ok ? checked.settings.StepTenths / 10 : 0, firmware);
}

// What the display shows update by update: the plot on a white card, fixed colours as a printed
// chart has, whatever the page's scheme.
function DrawModel(result, band, firmware) {
  const canvas = $('Plot');
  const ratio = window.devicePixelRatio || 1;
  const width = canvas.clientWidth || 640;
  const height = Math.round(width * 0.47);
  canvas.width = Math.round(width * ratio);
  canvas.height = Math.round(height * ratio);
  const g = canvas.getContext('2d');
  g.setTransform(ratio, 0, 0, ratio, 0, 0);
  g.fillStyle = '#fff';
  g.fillRect(0, 0, width, height);
  const updates = result.updates;
  if (!updates.length) return;
  const all = updates.flatMap((u) => [u.New, u.Shown + band, u.Shown - band, u.Averaged]).concat(result.plain.map((u) => u.Shown));
  let low = Math.min(...all);
  let high = Math.max(...all);
  if (high === low) { high += 1; low -= 1; }
  const pad = (high - low) * 0.08;
  low -= pad;
  high += pad;
  const left = 44;
  const right = width - 8;
  const top = 8;
  const bottom = height - 22;
  const x = (i) => left + (right - left) * (updates.length > 1 ? i / (updates.length - 1) : 0);
  const y = (v) => bottom - (bottom - top) * (v - low) / (high - low);
  g.strokeStyle = '#888';
  g.lineWidth = 1;
  g.strokeRect(left, top, right - left, bottom - top);
  g.fillStyle = '#000';
  g.font = '11px Arial, sans-serif';
  for (const v of [Math.ceil(low), Math.floor(high)]) g.fillText(String(v), 4, y(v) + 4);
  g.fillText('0', left, height - 6);
  g.fillText(String(updates.length - 1), right - 20, height - 6);
  if (firmware === 4) {
    g.fillStyle = 'rgba(200, 40, 40, 0.15)';
    updates.forEach((u, i) => { if (u.Blinking) g.fillRect(x(i) - 2, top, 4, bottom - top); });
  } else {
    // The step's band around what is shown: the averaged value moves the display only past it.
    if (band > 0) {
      g.fillStyle = 'rgba(40, 160, 60, 0.18)';
      g.beginPath();
      updates.forEach((u, i) => g.lineTo(x(i), y(u.Shown + band)));
      for (let i = updates.length - 1; i >= 0; --i) g.lineTo(x(i), y(updates[i].Shown - band));
      g.fill();
    }
    g.fillStyle = '#c06000';
    updates.forEach((u, i) => {
      if (!u.Jump) return;
      g.beginPath();
      g.moveTo(x(i), bottom - 7);
      g.lineTo(x(i) - 4, bottom);
      g.lineTo(x(i) + 4, bottom);
      g.fill();
    });
  }
  const line = (points, colour, widthPx) => {
    g.strokeStyle = colour;
    g.lineWidth = widthPx;
    g.beginPath();
    points.forEach((v, i) => (i ? g.lineTo(x(i), y(v)) : g.moveTo(x(i), y(v))));
    g.stroke();
  };
  if (result.plain.length) line(result.plain.map((u) => u.Shown), '#9db4e8', 2);
  if (firmware === 5) line(updates.map((u) => u.Averaged), '#333', 1);
  line(updates.map((u) => u.Shown), '#0b2a8a', 3);
  g.fillStyle = '#000';
  updates.forEach((u, i) => { g.fillRect(x(i) - 1, y(u.New) - 1, 2, 2); });
}

// ---- About -------------------------------------------------------------------------------------

async function ShowAbout() {
  $('AboutBox').showModal();
}

// ---- start -------------------------------------------------------------------------------------

function BuildCells() {
  const panel = (i, cell) => {
    const box = document.createElement('div');
    box.className = 'cell';
    const index = document.createElement('span');
    index.className = 'index';
    index.id = `PanelIndex${i}`;
    index.textContent = String(cell);
    const button = document.createElement('button');
    button.type = 'button';
    button.id = `Panel${i}`;
    button.tabIndex = -1; // the window's panels take no focus; "Скопировать в буфер" copies them all
    button.textContent = '0';
    button.setAttribute('aria-describedby', index.id);
    button.addEventListener('click', () => PanelClick(i));
    box.append(index, button);
    return box;
  };
  const words = (from, count, first) => {
    const list = [];
    for (let w = 0; w < count; ++w) {
      const word = document.createElement('div');
      word.className = 'word';
      word.append(panel(from + 2 * w, first + 2 * w), panel(from + 2 * w + 1, first + 2 * w + 1));
      list.push(word);
    }
    return list;
  };
  const version5 = document.createElement('div');
  version5.className = 'version5';
  version5.id = 'Panel21';
  const label = document.createElement('span');
  label.className = 'label';
  label.id = 'Label31';
  label.dataset.tr = '';
  label.textContent = 'Для 5 версии вольтметра, на микроконтроллере PIC16F688';
  version5.append(...words(13, 4, 16), label);
  $('Cells').append(...words(1, 6, 0), version5);
}

function Connect() {
  $('Button1').addEventListener('click', Calculate);
  for (const id of ['RadioButton1', 'RadioButton2']) $(id).addEventListener('change', () => { Calculate(); FieldsChanged(); });
  $('Button2').addEventListener('click', PresetClick);
  $('Button3').addEventListener('click', SaveClick);
  $('Button4').addEventListener('click', () => Copy(calculated ? calculated.resultText : ''));
  $('Button5').addEventListener('click', ShowAbout);
  $('OKButton').addEventListener('click', () => $('AboutBox').close());
  $('LanguageButton').addEventListener('click', () => SetLanguage(language === 'en' ? 'ru' : 'en'));
  for (const box of Object.keys(Switches)) $(box).addEventListener('change', () => SwitchClick(box));
  for (const id of SpinIds) {
    $(id).addEventListener('change', () => {
      ClampSpin(id);
      if (FormulaIds.includes(id)) FormulaChanged();
      FieldsChanged();
    });
    $(id).addEventListener('input', () => {
      if (FormulaIds.includes(id)) FormulaChanged();
      FieldsChanged();
    });
  }
  for (const id of MaskIds) {
    const el = $(id);
    let before = '';
    // What Escape goes back to: the text it held before an edit, not the unfinished one it
    // returns to after the refusal.
    el.addEventListener('focus', () => { if (MaskedText(id) !== null) before = el.value; });
    el.addEventListener('input', () => { KeepMaskShape(id); FieldsChanged(); });
    el.addEventListener('keydown', (e) => {
      if (e.key === 'Escape') { el.value = before; FieldsChanged(); }
    });
    // A required place left empty is refused, as the masked field refuses it.
    el.addEventListener('change', () => {
      if (MaskedText(id) === null) RefuseMask(id);
    });
  }
  $('Edit1').addEventListener('input', () => { if (scaleShown) ShowScale(); KeepAddress(); });
  $('DisplayFormulaLink').addEventListener('click', () => {
    const result = core.displayFormula($('Edit1').value);
    if (!result.ok) return ShowFailure(result);
    TakeFormula(result.formula);
  });
  $('CalibrateButton').addEventListener('click', CalibrateClick);
  for (const id of ReadingIds) $(id).addEventListener('input', () => { readUnder = ReadFormula(); });
  $('DesignDividerButton').addEventListener('click', DesignDividerClick);
  $('TakeFormulaButton').addEventListener('click', () => { if (divider.display) TakeFormula(divider.display.formula); });
  $('CopyButton').addEventListener('click', () => Copy(DividerReportText()));
  $('CopyPartsButton').addEventListener('click', () => { if (divider.parts) Copy(divider.parts.text); });
  $('SheetButton').addEventListener('click', SheetClick);
  $('CloseButton').addEventListener('click', () => $('DividerDialog').close());
  $('DisplayModelButton').addEventListener('click', OpenModel);
  $('ModelCloseButton').addEventListener('click', () => $('DisplayModelWindow').close());
  for (const id of ['Firmware4', 'Firmware5', 'Signal', 'StartX', 'EndX', 'Noise'])
    $(id).addEventListener(id === 'Signal' || id.startsWith('Firmware') ? 'change' : 'input', ShowModel);
  $('SaveEepromButton').addEventListener('click', SaveEepromClick);
  $('PatchFirmwareButton').addEventListener('click', PatchClick);
  $('LoadBlockButton').addEventListener('click', () => $('BlockFile').click());
  $('FirmwareFile').addEventListener('change', async (e) => {
    const file = e.target.files[0];
    e.target.value = '';
    if (file && patchBlock) await Patch(file, patchBlock);
  });
  $('BlockFile').addEventListener('change', async (e) => {
    const file = e.target.files[0];
    e.target.value = '';
    if (file) await Load(file);
  });
  // Enter calculates from any field of the window; a button takes it as its own click, and the
  // readings' Enter applies them, which calculates too.
  $('Fields').addEventListener('submit', (e) => e.preventDefault());
  $('Form1').addEventListener('keydown', (e) => {
    if (e.key !== 'Enter' || !(e.target instanceof HTMLInputElement) || e.target.type === 'file') return;
    e.preventDefault();
    if (e.target.type === 'number') ClampSpin(e.target.id);
    if (ReadingIds.includes(e.target.id)) CalibrateClick();
    else Calculate();
  });
  AcceptDrops();
}

function SetUpFields() {
  for (const row of core.fieldFacts()) facts[row.id] = row;
  const defaults = core.defaults();
  for (const id of SpinIds) {
    $(id).min = String(facts[id].min);
    $(id).max = String(facts[id].max);
    SetSpin(id, Number(defaults[facts[id].member]));
  }
  for (const id of MaskIds) {
    const shape = MaskShape(id);
    $(id).maxLength = shape.whole + 1 + shape.frac;
    SetMasked(id, String(defaults[facts[id].member]));
  }
}

async function Start() {
  language = ChosenLanguage();
  const englishLoaded = language === 'en' ? LoadEnglish() : null;
  const [{ default: createMarvestoCalc }, versionFacts] = await Promise.all([
    import('./marvesto-calc.mjs'),
    fetch('version.json').then((r) => r.json()).catch(() => ({})),
  ]);
  core = await createMarvestoCalc();
  await englishLoaded;
  core.setLanguage(language);
  BuildCells();
  SetUpFields();
  ShowTexts();
  ShowFileHint();
  const home = versionFacts.homepage || '';
  $('Label40').href = `${home}/firmware`;
  $('Label40').textContent = `${home}/firmware`;
  $('AboutLabel9').href = home;
  $('AboutLabel9').textContent = home;
  $('AboutVersion').textContent = versionFacts.aboutVersion || versionFacts.version || core.version();
  Connect();
  readUnder = ReadFormula();
  $('Form1').inert = false;
  $('RadioButton2').focus();
  OpenAddress();
  document.body.dataset.ready = 'true';
  if ('serviceWorker' in navigator) navigator.serviceWorker.register('sw.js').catch(() => {});
}

Start().catch((e) => {
  document.body.dataset.ready = 'failed';
  MessageBox(String(e && e.message ? e.message : e), { error: true });
});
